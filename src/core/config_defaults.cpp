// The volumes and reader settings that a run starts with.
#include "core/audio_settings.h"
#include "core/config.h"
#include "core/level_setting.h"
#include "core/play/reader_settings.h"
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

void Config::LoadConfig_QARV() {
  constexpr float kUnset = -1;
  for (const LevelSetting* level : {&messageTextTransparent, &messageTransparent, &messageSpeed, &voice, &bgm, &se}) {
    if (const float stored = prefs::GetFloat(level->key, kUnset); stored != kUnset) level->Set(stored);
  }
}

}  // namespace orchard
