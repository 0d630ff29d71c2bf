// The service's set-up, and what concerns all of its sources at once.
#include "assets/audio/audio_manager.h"

#include "assets/files/config_lines.h"
#include "core/config.h"
#include "core/persistent_service.h"
#include "engine/base/log.h"
#include "engine/scene/screens.h"
#include "engine/storage/resources.h"
#include "ui/kit/sound.h"

namespace orchard {
namespace {

constexpr const char* kMixerName = "NewAudioMixer";

}  // namespace

AudioManager& AudioManager::Instance() {
  static Handle<AudioManager> instance;
  return PersistentService(instance, "AudioManager");
}

// Loads the system clips up front and gives each source its mixer group, so that sources are
// routed before anything plays.
AudioManager::AudioManager() {
  for (const std::string name : {"sysse_cancel", "sysse_error", "sysse_ok", "sysse_select"}) {
    audioClipDic[name] = resources::Clip("sysse/" + name);
  }
  // A missing list is read as empty text and is no error.
  for (const std::string& line : ConfigLines(resources::Text("config/sysvoice_info").value_or(""))) {
    sysvoiceCharaFilePreFix.push_back(Trim(line));
  }
  sysvoiceCharaMax = static_cast<int>(sysvoiceCharaFilePreFix.size());

  // The qualifier is needed because the member Mixer hides the type of that name.
  Mixer = orchard::Mixer::FromJson(kMixerName, resources::Bytes(AssetType::kMixer, kMixerName).value_or(""));
  const MixerGroupPtr music = Mixer.FindGroup("BGM");
  const MixerGroupPtr effects = Mixer.FindGroup("SE");
  const MixerGroupPtr voices = Mixer.FindGroup("VOICE");
  bgm.SetGroup(music);
  // Film sound shares the music's group, so a change to that group reaches both.
  movie.SetGroup(music);
  se.SetGroup(effects);
  sysse.SetGroup(effects);
  sysvoice.SetGroup(voices);
  for (SoundSource& source : seArray) source.SetGroup(effects);
  for (SoundSource& source : voiceArray) source.SetGroup(voices);
  for (SoundSource& source : lseArray) {
    source.SetGroup(effects);
    source.SetLoop(true);
  }
}

void AudioManager::OnCreate() {
  // The interface kit plays its sounds through this hook and needs no knowledge of the service.
  kit::soundPlayer = [](const std::string& name) { Instance().PlaySysSEStart(name); };
  ChangeSceneBGM();
}

void AudioManager::OnStart() {
  // OnCreate chose the music for the screen at hand; this covers each screen loaded later.
  screens::loaded.Connect(*this, [this](const std::string&, LoadMode) { ChangeSceneBGM(); });
  Config::InitConfig();
  Config::LoadConfig_QARV();
}

void AudioManager::StopAllAudio() {
  StopVoice(0);
  // StopBGM and StopSEAll only give routines, which do nothing until started; StopVoice acts
  // directly.
  Start(StopBGM(0));
  Start(StopSEAll(0));
}

void AudioManager::PauseAllAudio() {
  PauseVoice(0);
  bgm.Pause();
  PauseSEAll();
}

void AudioManager::UnPauseAllAudio() {
  UnPauseVoice(0);
  bgm.Resume();
  UnPauseSEAll();
}

// With eight channels, 7 is the last valid number; 8 and -1 give null, so callers must test the
// result.
SoundSource* AudioManager::Channel(Channels& channels, int channel) {
  if (channel >= 0 && channel < std::ssize(channels)) return &channels[channel];
  log::Warning("There is no sound channel {}", channel);
  return nullptr;
}

// Takes the action as a member pointer, so operations on a channel share one range check.
void AudioManager::WithChannel(Channels& channels, int channel, void (SoundSource::*action)()) {
  if (SoundSource* source = Channel(channels, channel)) (source->*action)();
}

}  // namespace orchard
