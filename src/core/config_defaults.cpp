// The volumes and reader settings that a run starts with.
#include <limits>
#include <optional>

#include "core/audio_settings.h"
#include "core/config.h"
#include "core/level_setting.h"
#include "core/play/reader_settings.h"
#include "core/preference_keys.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"

namespace orchard {

using namespace levels;

void Config::InitConfig() {
  initConfig = true;
  for (const LevelSetting* level : {&bgm, &se, &voice, &messageSpeed, &autoSpeed}) level->Set(0.8f);
  // The text's opacity too, which only the menu's slider changes: the defaults are the defaults of every setting.
  for (const LevelSetting* level : {&messageTransparent, &messageTextTransparent, &skipSpeed}) level->Set(1);
  AudioSettings::Mixer.SetDecibels("ETCVolume", 0);
  AudioSettings::sysvoiceCharaNo = 0;
  ReaderSettings::forceskip = false;
  ReaderSettings::faceON = true;
}

namespace {

constexpr float kMuted = -80;

bool StoryVoicesOn() { return AudioSettings::Mixer.Decibels("ETCVolume") == 0.0f; }

// The switches of the story's settings screen, by their keys.
constexpr std::pair<const char*, bool*> kSwitches[] = {{keys::kForceSkip, &ReaderSettings::forceskip},
                                                       {keys::kFaceWindow, &ReaderSettings::faceON}};

void Refuse(std::string_view key) {
  log::Warning("The stored setting {} holds no value that the game writes; the default stays", key);
}

// What the game stored under `key`: a value of another type or beyond the range that the game writes is left out, so
// that the default stays. -1 is a level that was never changed.
std::optional<float> StoredLevel(const char* key) {
  constexpr float kUnset = -1;
  const float stored = prefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
  if (stored >= 0 && stored <= 1) return stored;
  if (prefs::HoldsKey(key) && stored != kUnset) Refuse(key);
  return std::nullopt;
}

std::optional<int> StoredNumber(const char* key, int largest) {
  if (!prefs::HoldsKey(key)) return std::nullopt;
  const int stored = prefs::GetInt(key, -1);
  if (stored >= 0 && stored <= largest) return stored;
  Refuse(key);
  return std::nullopt;
}

}  // namespace

void Config::LoadConfig_QARV() {
  for (const LevelSetting* level :
       {&messageTextTransparent, &messageTransparent, &messageSpeed, &voice, &bgm, &se, &autoSpeed, &skipSpeed}) {
    if (const auto stored = StoredLevel(level->key)) level->Set(*stored);
  }
  for (const auto& [key, flag] : kSwitches) {
    if (const auto stored = StoredNumber(key, 1)) *flag = *stored != 0;
  }
  if (const auto on = StoredNumber(keys::kStoryVoices, 1)) {
    AudioSettings::Mixer.SetDecibels("ETCVolume", *on ? 0 : kMuted);
  }
  // A chooser of fewer voices than the one that stored it keeps the default.
  if (const auto stored = StoredNumber(keys::kSystemVoice, AudioSettings::sysvoiceCharaMax)) {
    AudioSettings::sysvoiceCharaNo = *stored;
  }
}

void Config::SaveConfig() {
  for (const LevelSetting* level :
       {&messageSpeed, &messageTransparent, &messageTextTransparent, &autoSpeed, &skipSpeed, &bgm, &se, &voice}) {
    prefs::SetFloat(level->key, level->Get());
  }
  for (const auto& [key, flag] : kSwitches) prefs::SetInt(key, *flag);
  prefs::SetInt(keys::kStoryVoices, StoryVoicesOn());
  prefs::SetInt(keys::kSystemVoice, AudioSettings::sysvoiceCharaNo);
  // The player has just been told that they change: they are on the disk before the next frame.
  prefs::SaveNow();
}

}  // namespace orchard
