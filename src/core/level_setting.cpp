/*
 * Reads and writes adjustable levels through one pair of methods, whether the value lives in the
 * audio mixer as decibels or in a plain float. Each constant below holds pointers rather than
 * values, so a read reflects the current state. Neither method saves anything under `key`; that is
 * left to the caller.
 */
#include "core/level_setting.h"

#include "core/audio_settings.h"
#include "core/play/reader_settings.h"
#include "core/preference_keys.h"

namespace orchard {
namespace {

float largestVoiceVolume = 1;

}  // namespace

// With a parameter, the mixer's decibels are converted relative to the amplitude in `*number`; a
// parameter the mixer gives no value for counts as 0 dB.
float LevelSetting::Get() const {
  return parameter ? AudioSettings::ToVolume(AudioSettings::Mixer.Decibels(parameter).value_or(0), *number) : *number;
}

// Const because it changes only what the setting points to. The level is not clamped here, so the
// caller keeps it within 0 to 1.
void LevelSetting::Set(float level) const {
  if (parameter) {
    AudioSettings::Mixer.SetDecibels(parameter, AudioSettings::ToDecibels(level, *number));
  } else {
    *number = level;
  }
}

// clang-format off
const LevelSetting levels::bgm{
    "Music", "music_note", {"BGM", "Music", "Musik", "Musique"},
    &AudioSettings::bgmMaxVol, "BGMVolume", keys::kBgmVolume};
const LevelSetting levels::se{
    "Effects", "notifications", {"効果音", "Effects", "Geräusche", "Effets"},
    &AudioSettings::seMaxVol, "SEVolume", keys::kSeVolume};
// Its largest amplitude is the constant 1 above, as `number` must point to a float even here.
const LevelSetting levels::voice{
    "Voices", "record_voice_over", {"ボイス", "Voices", "Stimmen", "Voix"},
    &largestVoiceVolume, "VOICEVolume", keys::kVoiceVolume};
// The null parameter makes `Get` and `Set` use the float directly: `Set(0.5f)` stores 0.5 in it.
const LevelSetting levels::messageSpeed{
    "TextSpeed", "speed", {"文字の速さ", "Text speed", "Texttempo", "Vitesse du texte"},
    &ReaderSettings::messageSpeed, nullptr, keys::kMessageSpeed};
const LevelSetting levels::messageTransparent{
    "WindowOpacity", "chat_bubble", {"枠の濃さ", "Window opacity", "Fenster-Deckkraft", "Opacité du cadre"},
    &ReaderSettings::messageTransparent, nullptr, keys::kMessageTransparent};
const LevelSetting levels::messageTextTransparent{
    "TextOpacity", "text_fields", {"文字の濃さ", "Text opacity", "Text-Deckkraft", "Opacité du texte"},
    &ReaderSettings::messageTextTransparent, nullptr, keys::kMessageTextTransparent};
const LevelSetting levels::autoSpeed{
    "AutoSpeed", "play_circle", {"オートの速さ", "Auto speed", "Auto-Tempo", "Vitesse auto"},
    &ReaderSettings::autoSpeed, nullptr, keys::kAutoSpeed};
const LevelSetting levels::skipSpeed{
    "SkipSpeed", "fast_forward", {"早送りの速さ", "Skip speed", "Vorspultempo", "Vitesse d’avance rapide"},
    &ReaderSettings::skipSpeed, nullptr, keys::kSkipSpeed};
// clang-format on

}  // namespace orchard
