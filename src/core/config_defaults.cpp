// The volumes and reader settings that a run starts with.
#include "assets/audio/audio_settings.h"
#include "core/config.h"
#include "core/play/reader_settings.h"
#include "core/preference_keys.h"
#include "engine/storage/preferences.h"

namespace orchard {
namespace {

constexpr float kUnset = -1;
constexpr float kDefaultVolume = 0.8f;

struct Volume {
  const char* parameter;
  const char* key;
  const float& largest;

  void Set(float fraction) const {
    AudioSettings::Mixer.SetDecibels(parameter, AudioSettings::ToDecibels(fraction, largest));
  }
};

constexpr float kLargestVoiceVolume = 1;
constexpr Volume kVolumes[] = {{"VOICEVolume", keys::kVoiceVolume, kLargestVoiceVolume},
                               {"BGMVolume", keys::kBgmVolume, AudioSettings::bgmMaxVol},
                               {"SEVolume", keys::kSeVolume, AudioSettings::seMaxVol}};

constexpr std::pair<const char*, float*> kReaderSettings[] = {
    {keys::kMessageTextTransparent, &ReaderSettings::messageTextTransparent},
    {keys::kMessageTransparent, &ReaderSettings::messageTransparent},
    {keys::kMessageSpeed, &ReaderSettings::messageSpeed}};

}  // namespace

void Config::InitConfig() {
  initConfig = true;
  for (const Volume& volume : kVolumes) volume.Set(kDefaultVolume);
  AudioSettings::Mixer.SetDecibels("ETCVolume", 0);
  AudioSettings::sysvoiceCharaNo = 0;
  ReaderSettings::messageSpeed = 0.8f;
  ReaderSettings::messageTransparent = 1;
  ReaderSettings::autoSpeed = 0.8f;
  ReaderSettings::skipSpeed = 1;
  ReaderSettings::forceskip = false;
  ReaderSettings::faceON = true;
}

void Config::LoadConfig_QARV() {
  for (const auto& [key, setting] : kReaderSettings) {
    if (const float stored = prefs::GetFloat(key, kUnset); stored != kUnset) *setting = stored;
  }
  for (const Volume& volume : kVolumes) {
    if (const float stored = prefs::GetFloat(volume.key, kUnset); stored != kUnset) volume.Set(stored);
  }
}

}  // namespace orchard
