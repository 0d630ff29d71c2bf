/*
 * Starts and steers playbacks, while the device moves them on and sets `ended`. The device holds
 * them weakly, so dropping the pointer here is what silences a sound. All playbacks of a source
 * share one route, so a new volume or group reaches those already under way, whereas looping and
 * pausing are kept in each playback.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>

#include "engine/audio/playback.h"

namespace orchard {

SoundSource::SoundSource() : route_(std::make_shared<audio::Route>()) {}

void SoundSource::SetClip(ClipPtr clip) {
  // Ends the old clip even when the same one is set again; one-shots play on.
  main_.reset();
  clip_ = std::move(clip);
}

const MixerGroupPtr& SoundSource::Group() const { return route_->group; }
void SoundSource::SetGroup(MixerGroupPtr group) { route_->group = std::move(group); }

float SoundSource::Volume() const { return route_->volume; }
void SoundSource::SetVolume(float volume) { route_->volume = volume > 0 ? std::min(volume, 1.0f) : 0; }

void SoundSource::SetLoop(bool loop) {
  loop_ = loop;
  if (main_) main_->loop = loop;
}

void SoundSource::Play() {
  // Only a paused clip goes on. One that is playing or has ended is replaced by a new playback
  // from the start.
  if (main_ && main_->paused && !main_->ended) {
    main_->paused = false;
  } else if (clip_) {
    main_ = Begin(clip_, loop_);
  }
}

void SoundSource::PlayOneShot(ClipPtr clip) {
  // Ended shots are removed here, so that the list does not grow with each shot played.
  std::erase_if(oneShots_, [](const PlaybackPtr& shot) { return shot->ended; });
  if (clip) oneShots_.push_back(Begin(std::move(clip), false));
}

void SoundSource::Stop() {
  main_.reset();
  oneShots_.clear();
}

void SoundSource::Pause() { SetPaused(true); }
void SoundSource::Resume() { SetPaused(false); }

bool SoundSource::IsPlaying() const { return HasSound(false); }
bool SoundSource::IsPaused() const { return HasSound(true); }

float SoundSource::Time() const {
  return main_ && !main_->ended ? static_cast<float>(main_->frame / main_->clip->SampleRate()) : 0;
}

SoundSource::PlaybackPtr SoundSource::Begin(ClipPtr clip, bool loop) const {
  // The new playback is not paused, so a shot started after Pause sounds while the others wait.
  auto playback = std::make_shared<audio::Playback>(std::move(clip), route_, loop);
  audio::Attach(playback);
  return playback;
}

void SoundSource::SetPaused(bool paused) {
  if (main_) main_->paused = paused;
  for (const PlaybackPtr& shot : oneShots_) shot->paused = paused;
}

bool SoundSource::HasSound(bool paused) const {
  // The null test is for `main_`, which is empty before Play and after Stop.
  const auto matches = [paused](const PlaybackPtr& sound) { return sound && !sound->ended && sound->paused == paused; };
  return matches(main_) || std::ranges::any_of(oneShots_, matches);
}

}  // namespace orchard
