// Plays one clip, and any number of one-shots over it, into a mixer group. Falls silent when it is destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"

namespace orchard {

namespace audio {
struct Playback;
struct Route;
}  // namespace audio

class SoundSource {
 public:
  SoundSource();
  SoundSource(SoundSource&&) = default;
  SoundSource& operator=(SoundSource&&) = default;

  const ClipPtr& GetClip() const { return clip_; }
  void SetClip(ClipPtr clip);  // stops the clip that was playing

  const MixerGroupPtr& Group() const;
  void SetGroup(MixerGroupPtr group);

  float Volume() const;
  void SetVolume(float volume);  // kept between 0 and 1; not a number counts as 0

  bool Loops() const { return loop_; }
  void SetLoop(bool loop);

  void Play();  // from the start, or from where it was paused
  void PlayOneShot(ClipPtr clip);

  // These three also reach the one-shots.
  void Stop();
  void Pause();
  void Resume();

  bool IsPlaying() const;  // false while paused
  bool IsPaused() const;
  float Time() const;  // seconds into the clip; 0 once it has ended

 private:
  using PlaybackPtr = std::shared_ptr<audio::Playback>;

  PlaybackPtr Begin(ClipPtr clip, bool loop) const;
  void SetPaused(bool paused);
  bool HasSound(bool paused) const;

  ClipPtr clip_;
  bool loop_ = false;
  std::shared_ptr<audio::Route> route_;
  PlaybackPtr main_;
  std::vector<PlaybackPtr> oneShots_;
};

}  // namespace orchard
