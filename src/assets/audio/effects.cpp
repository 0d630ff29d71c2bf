// The audio service's effects, looping effects and system sounds.
#include "assets/audio/audio_manager.h"
#include "assets/audio/clip_sources.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/files/file_search.h"
#include "engine/base/frame_time.h"
#include "engine/base/strings.h"
#include "engine/storage/resources.h"

namespace orchard {
namespace {

// Looks for a file first, then in the open bundles, then in the built-in resources. A file that is
// found settles the search, so the bundles are not asked after it.
Routine<ClipPtr> FindSystemSound(std::string name) {
  if (const auto path = FileSearch::FindFile(name)) co_return LoadClip(name, *path);
  const ClipPtr clip = co_await MyAssetBundleManager::GetAssetBundleSysSEAsync(FileStem(name));
  co_return clip ? clip : resources::Clip("sysse/" + name);
}

}  // namespace

// This is no coroutine itself: it picks the source at once and hands back the routine of
// PlayNamedEffect, which ends quietly when the source is null.
Routine<> AudioManager::PlaySE(std::string sounddata, int channel) {
  return PlayNamedEffect(std::move(sounddata), Channel(seArray, channel));
}

Routine<> AudioManager::PlayLSE(std::string sounddata, int channel) {
  return PlayNamedEffect(std::move(sounddata), Channel(lseArray, channel));
}

Routine<> AudioManager::PlaySE(ClipPtr clip, int channel) {
  return PlayEffect(std::move(clip), Channel(seArray, channel), 1);
}

Routine<> AudioManager::PlayLSE(ClipPtr clip, int channel) {
  return PlayEffect(std::move(clip), Channel(lseArray, channel), 1);
}

// Several one-shots can overlap on this source, so nothing is replaced here. A fade begun by
// StopSEAll is cancelled first, or it would go on turning the new sound down.
Routine<> AudioManager::PlaySE(ClipPtr clip) {
  co_await NextFrame();
  CancelFade(se);
  se.PlayOneShot(std::move(clip));
}

// The search may take frames, and the channel keeps its old sound meanwhile. A name without a clip
// leaves the channel untouched.
Routine<> AudioManager::PlayNamedEffect(std::string sounddata, SoundSource* source) {
  if (!source) co_return;
  const ClipPtr clip = co_await ClipSourceChain(SoundKind::kEffect, sounddata);
  if (clip) co_await PlayEffect(clip, source, 0);
}

// Starts the clip one frame after it is set, then waits framesAfter more. The overloads that are
// given a clip pass 1, the ones that search by name pass 0.
Routine<> AudioManager::PlayEffect(ClipPtr clip, SoundSource* source, int framesAfter) {
  if (!source) co_return;
  // Set before the null check, so a null clip empties the channel and nothing is played.
  source->SetClip(clip);
  if (!clip) co_return;
  // Done before the wait, so that a fade of this source finds a changed count when it wakes and
  // leaves the new clip alone.
  CancelFade(*source);
  co_await NextFrame();
  source->Play();
  co_await Frames(framesAfter);
}

void AudioManager::CancelFade(SoundSource& source) {
  // The count is kept by the source's address and begins at 0. A running fade compares it with the
  // value it saw at its start.
  ++effectStarts_[&source];
  if (source.Volume() < 1) source.Stop();  // what was fading must not come back
  source.SetVolume(1);
}

Routine<> AudioManager::StopSE(int channel, int time) { return StartFadeStop(Channel(seArray, channel), time); }
Routine<> AudioManager::StopLSE(int channel, int time) { return StartFadeStop(Channel(lseArray, channel), time); }

// The fade runs as a routine of its own; whoever awaits this one waits a single frame and not the
// whole fade.
Routine<> AudioManager::StartFadeStop(SoundSource* source, int time) {
  if (source) Start(StopSE(*source, time));
  co_await NextFrame();
}

// The source is a member of this service, which owns the routine and so outlives it.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine<> AudioManager::StopSE(SoundSource& source, int time) {
  const int start = effectStarts_[&source];
  // The loop takes its steps from this starting level, which makes the fade linear. With a start
  // of 0.5 and a steady share of 0.25, the volume goes 0.375, 0.25, 0.125, 0.
  const float from = source.Volume();
  while (source.Volume() > 0) {
    const float share = 60 * frame::Delta() / static_cast<float>(time) * 3600 / static_cast<float>(frame::targetRate);
    // A time of zero or less silences the source in the first pass; the share, which was divided
    // by that time, is then not used.
    source.SetVolume(time > 0 ? source.Volume() - from * share : 0);
    co_await NextFrame();
    // Checked right after the wait, before the volume is touched again. Leaving here also skips
    // the Stop below, which would cut off the newly started sound.
    if (effectStarts_[&source] != start) co_return;
  }
  // The volume stays at 0 after this; CancelFade puts it back to 1 when the next effect starts.
  source.Stop();
}

// The fades run side by side, and the routine ends after one frame, while they may still be going
// on. System sounds are not affected.
Routine<> AudioManager::StopSEAll(int time) {
  for (SoundSource& source : seArray) Start(StopSE(source, time));
  for (SoundSource& source : lseArray) Start(StopSE(source, time));
  co_await StartFadeStop(&se, time);
}

void AudioManager::PauseSE(int channel) { WithChannel(seArray, channel, &SoundSource::Pause); }
void AudioManager::UnPauseSE(int channel) { WithChannel(seArray, channel, &SoundSource::Resume); }
void AudioManager::PauseLSE(int channel) { WithChannel(lseArray, channel, &SoundSource::Pause); }
void AudioManager::UnPauseLSE(int channel) { WithChannel(lseArray, channel, &SoundSource::Resume); }

void AudioManager::PauseSEAll() {
  for (SoundSource& source : seArray) source.Pause();
  for (SoundSource& source : lseArray) source.Pause();
}

void AudioManager::UnPauseSEAll() {
  for (SoundSource& source : seArray) source.Resume();
  for (SoundSource& source : lseArray) source.Resume();
}

Routine<> AudioManager::PlaySysSE(std::string sounddata) {
  if (!FileSearch::IsSafeName(sounddata)) co_return;
  // Preloaded clips are kept by stem, so "ok.ogg" is found under "ok". A null entry counts as not
  // loaded and leads to the search.
  const auto preloaded = audioClipDic.find(FileStem(sounddata));
  ClipPtr clip = preloaded == audioClipDic.end() ? nullptr : preloaded->second;
  if (!clip) clip = co_await FindSystemSound(sounddata);
  if (!clip) co_return;
  sysse.PlayOneShot(std::move(clip));
  co_await NextFrame();
}

Routine<> AudioManager::PlaySysSE(ClipPtr clip) {
  co_await NextFrame();
  sysse.PlayOneShot(std::move(clip));
}

}  // namespace orchard
