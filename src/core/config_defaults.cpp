// The volumes and reader settings that a run starts with.
#include "core/audio_settings.h"
#include "core/config.h"
#include "core/level_setting.h"
#include "core/play/reader_settings.h"
#include "core/preference_keys.h"
#include "engine/storage/preferences.h"

namespace orchard {

using namespace levels;

void Config::InitConfig() {
  initConfig = true;
  for (const LevelSetting* level : {&bgm, &se, &voice, &messageSpeed, &autoSpeed}) level->Set(0.8f);
  for (const LevelSetting* level : {&messageTransparent, &skipSpeed}) level->Set(1);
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

}  // namespace

void Config::LoadConfig_QARV() {
  constexpr float kUnset = -1;
  for (const LevelSetting* level :
       {&messageTextTransparent, &messageTransparent, &messageSpeed, &voice, &bgm, &se, &autoSpeed, &skipSpeed}) {
    if (const float stored = prefs::GetFloat(level->key, kUnset); stored != kUnset) level->Set(stored);
  }
  for (const auto& [key, flag] : kSwitches) {
    if (prefs::HasKey(key)) *flag = prefs::GetInt(key) != 0;
  }
  if (prefs::HasKey(keys::kStoryVoices)) {
    AudioSettings::Mixer.SetDecibels("ETCVolume", prefs::GetInt(keys::kStoryVoices) != 0 ? 0 : kMuted);
  }
  // A chooser of fewer voices than the one that stored it starts with the first.
  if (const int stored = prefs::GetInt(keys::kSystemVoice, -1);
      stored >= 0 && stored <= AudioSettings::sysvoiceCharaMax) {
    AudioSettings::sysvoiceCharaNo = stored;
  }
}

void Config::SaveConfig() {
  for (const LevelSetting* level : {&messageSpeed, &messageTransparent, &autoSpeed, &skipSpeed, &bgm, &se, &voice}) {
    prefs::SetFloat(level->key, level->Get());
  }
  for (const auto& [key, flag] : kSwitches) prefs::SetInt(key, *flag);
  prefs::SetInt(keys::kStoryVoices, StoryVoicesOn());
  prefs::SetInt(keys::kSystemVoice, AudioSettings::sysvoiceCharaNo);
  prefs::Save();
}

}  // namespace orchard
