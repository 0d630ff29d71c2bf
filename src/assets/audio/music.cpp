// The audio service's music.
#include <algorithm>

#include "assets/audio/audio_manager.h"
#include "assets/audio/clip_sources.h"
#include "assets/audio/scene_bgm_table.h"
#include "assets/files/pending_loads.h"
#include "core/play/play_controls.h"
#include "core/play/read_flags.h"
#include "engine/base/frame_time.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"

namespace orchard {
namespace {

constexpr int kStartFadeMilliseconds = 1000;

// The share of a fade of that length which this frame takes.
float FadeStep(int milliseconds) {
  const float length = static_cast<float>(milliseconds) / (16.7f * 60 / static_cast<float>(frame::targetRate));
  return 60 * frame::Delta() / length;
}

}  // namespace

Routine<> AudioManager::PlayBGM(std::string sounddata, bool fade, bool stopfade, bool _loop) {
  if (sounddata.empty()) co_return;
  bgm.SetLoop(_loop);
  bgmstop = false;

  const ClipPtr clip = co_await ClipSourceChain(SoundKind::kMusic, sounddata);
  if (!clip || (bgm.GetClip() && bgm.GetClip()->Name() == clip->Name())) {
    // The music goes on, but a fade that was given up may have left it turned down.
    if (!bgmstop && musicStartsSettled_) bgm.SetVolume(1);
    co_return;
  }

  if (stopfade && bgm.IsPlaying()) co_await FadeMusicForStart(bgm.Volume(), -1);
  clip->SetName(sounddata);
  bgm.SetClip(clip);
  bgm.Play();
  if (fade) co_await FadeMusicForStart(0, 1);
  ReadFlags::AlreadyRead_BGM[ToUpper(FileStem(sounddata))] = 1;
  bgm.SetVolume(1);
}

void AudioManager::PlayBGMStart(std::string sounddata, bool fade, bool stopfade, bool _loop) {
  Start(PlayBGM(std::move(sounddata), fade, stopfade, _loop));
}

// It follows a level of its own, so that two fades which pull against each other both come to an end.
Routine<> AudioManager::FadeMusicForStart(float from, float direction) {
  const PendingLoads fading(musicStartFades_, musicStartsSettled_);
  for (float level = from;; level += direction * FadeStep(kStartFadeMilliseconds)) {
    bgm.SetVolume(level);
    co_await NextFrame();
    if (direction < 0 ? level <= 0 : level >= 1) co_return;
  }
}

Routine<> AudioManager::StopBGM(int time) {
  bgmstop = true;
  if (!bgm.IsPlaying()) {
    co_await NextFrame();
    co_return;
  }
  if (time <= 0) co_return SilenceMusic();

  const float from = bgm.Volume();
  for (float done = 0; bgmstop && bgm.Volume() > 0; done += FadeStep(time)) {
    if (PlayControls::skip) co_return SilenceMusic();
    bgm.SetVolume(from - from * done);
    co_await NextFrame();
  }
  if (!bgmstop) co_return;
  SilenceMusic();
  playingBGMName.clear();  // so that the next screen starts its music again
}

void AudioManager::SilenceMusic() {
  bgm.SetVolume(0);
  bgm.SetClip(nullptr);
}

Routine<> AudioManager::PauseBGM(bool pause) {
  pause ? bgm.Pause() : bgm.Play();
  co_await NextFrame();
}

Routine<> AudioManager::UnPauseBGM() {
  bgm.Resume();
  co_await NextFrame();
}

std::string AudioManager::GetBGMName() const { return bgm.GetClip() ? bgm.GetClip()->Name() : ""; }

void AudioManager::ChangeSceneBGM() { Start(SceneMusic()); }

Routine<> AudioManager::SceneMusic() {
  co_await NextFrame();
  const auto music = SceneBgmTable(screens::ActiveName());
  if (!music || *music == playingBGMName) co_return;
  playingBGMName = *music;
  PlayBGMStart(playingBGMName, false, false, true);
}

void AudioManager::PlayMovieBGM(ClipPtr clip) {
  movie.SetClip(std::move(clip));
  movie.Play();
}

}  // namespace orchard
