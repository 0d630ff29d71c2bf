/*
 * Forwards calls from screen components to the shared audio service, filling in the channel, fade
 * and loop arguments.
 */
#include "assets/audio/sound_components.h"

namespace orchard {
namespace {

// Shared by all AutoOnEnablePlaySound objects, so showing one replaces another's sound, and hiding
// one stops whatever the channel plays.
constexpr int kShownChannel = 7;
constexpr int kMusicFadeMilliseconds = 1000;

AudioManager& Audio() { return AudioManager::Instance(); }

}  // namespace

void CommonPlayAudio::PlaySE(const std::string& filename) { Audio().PlaySEStart(filename, 0); }
void CommonPlayAudio::PlaySysSE(const std::string& filename) { Audio().PlaySysSEStart(filename); }
void CommonPlayAudio::PlayVOICE(const std::string& filename) { Audio().PlayVoiceStart(filename, "", 0); }
void CommonPlayAudio::PlayBGM(const std::string& filename) { Audio().PlayBGMStart(filename, false, true, true); }
void CommonPlayAudio::PlayLSE(const std::string& filename) { Audio().PlayLSEStart(filename, 0); }

// The name is ignored. A time of 0 silences the channel without a gradual fade.
void CommonPlayAudio::StopSE(const std::string&) { Start(Audio().StopSE(0, 0)); }
void CommonPlayAudio::StopLSE(const std::string&) { Start(Audio().StopLSE(0, 0)); }
void CommonPlayAudio::StopVOICE(const std::string&) { Audio().StopVoice(0); }
void CommonPlayAudio::StopBGM(const std::string&) { Start(Audio().StopBGM(kMusicFadeMilliseconds)); }

void AutoOnEnablePlaySound::OnEnable() {
  // Drops a start from an earlier showing that may still be looking for its clip.
  StopRoutines();
  Start(audiomanager->PlaySE(audioFileName, kShownChannel));
}

void AutoOnEnablePlaySound::OnDisable() {
  // Started on the service and not on this component, which is just being disabled.
  if (audiomanager) audiomanager->Start(audiomanager->StopSE(kShownChannel, 0));  // it is gone when the game quits
}

}  // namespace orchard
