// Components with which a screen makes sounds without code of its own.
#pragma once

#include <string>

#include "assets/audio/audio_manager.h"

namespace orchard {

// One-call sounds for controls to be bound to. Effects, looping effects and voices use channel 0.
class CommonPlayAudio : public Component {
 public:
  void PlaySE(const std::string& filename);
  void PlaySysSE(const std::string& filename);
  void PlaySysSE_OK() { PlaySysSE("sysse_ok"); }
  void PlaySysSE_Change() { PlaySysSE("sysse_change"); }
  void PlaySysSE_Cancel() { PlaySysSE("sysse_cancel"); }
  void PlayVOICE(const std::string& filename);
  void PlayBGM(const std::string& filename);
  void PlayLSE(const std::string& filename);

  // They stop whatever is playing, whichever name they are given.
  void StopSE(const std::string& filename = "");
  void StopLSE(const std::string& filename = "");
  void StopVOICE(const std::string& filename = "");
  void StopBGM(const std::string& filename = "");
};

// Plays an effect each time its object is shown, and stops it when the object is hidden.
class AutoOnEnablePlaySound : public Component {
 public:
  std::string audioFileName;

 protected:
  void OnCreate() override { audiomanager = AudioManager::Instance(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<AudioManager> audiomanager;
};

}  // namespace orchard
