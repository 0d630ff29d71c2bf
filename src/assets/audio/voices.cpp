// The audio service's character voices and system voices.
#include "assets/audio/audio_manager.h"
#include "assets/audio/clip_sources.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/files/file_search.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/storage/resources.h"

namespace orchard {
namespace {

// An unsafe name is treated like a missing file, so it never reaches the file search.
std::optional<std::string> LocalFile(const std::string& name) {
  return FileSearch::IsSafeName(name) ? FileSearch::FindFile(name) : std::nullopt;
}

}  // namespace

// Finds the clip, sets it, and a frame later sets the mixer group and volume before playback
// begins in the overload below.
Routine<> AudioManager::PlayVoice(std::string voicedata, std::string chara, int channel) {
  SoundSource* source = Channel(voiceArray, channel);
  if (!source) co_return;
  const ClipPtr clip = co_await ClipSourceChain(SoundKind::kVoice, voicedata);
  // A missing voice silences the channel, so that the previous line is not heard on under the new
  // one.
  if (!clip) co_return source->Stop();
  source->SetClip(clip);
  co_await NextFrame();
  TakeVoice(*source, voicedata, chara);
  co_await PlayVoice(channel);
}

void AudioManager::PlayVoiceStart(std::string voicedata, std::string chara, int channel) {
  Start(PlayVoice(std::move(voicedata), std::move(chara), channel));
}

Routine<> AudioManager::PlayVoice(int channel) {
  SoundSource* source = Channel(voiceArray, channel);
  if (!source) co_return;
  source->Play();
  // Ends once playback has moved off 0, or when the source neither plays nor is paused. A voice
  // paused at its very beginning therefore keeps the routine waiting.
  co_await Until([source] { return source->Time() != 0 || !(source->IsPlaying() || source->IsPaused()); });
}

// Has two outcomes: a file is played at once, while a clip from a bundle or the built-in resources
// is merely made ready on the channel, to be started with PlayVoice(channel).
Routine<> AudioManager::PreLoadVoice(std::string voicedata, std::string chara, int channel) {
  SoundSource* source = Channel(voiceArray, channel);
  if (!source || !FileSearch::IsSafeName(voicedata)) co_return;

  if (const auto path = FileSearch::FindFile(voicedata)) {  // a writer's own file is heard at once
    const ClipPtr clip = LoadClip(voicedata, *path);
    if (!clip) co_return source->Stop();
    source->SetClip(clip);
    TakeVoice(*source, voicedata, chara);
    co_return source->Play();
  }

  // This searches bundles that are already registered and opens none. The built-in copy is the
  // fallback, at the cost of one more frame.
  ClipPtr clip = MyAssetBundleManager::GetAssetBundleVOICE(FileStem(voicedata));
  if (!clip) {
    clip = resources::Clip("voice/" + FileStem(voicedata));
    co_await NextFrame();
  }
  // Unlike a file that fails to load, a voice found nowhere leaves the channel as it was.
  if (!clip) co_return;
  source->SetClip(clip);
  co_await NextFrame();
  TakeVoice(*source, voicedata, chara);
  co_await NextFrame();
}

// A character without an entry goes to the "ETC" group. The name of the last voice taken is one
// value for all channels, so a second channel overwrites it.
void AudioManager::TakeVoice(SoundSource& source, const std::string& voicedata, const std::string& chara) const {
  const auto group = VoiceGroupDic.find(chara);
  source.SetGroup(Mixer.FindGroup(group == VoiceGroupDic.end() ? "ETC" : group->second));
  source.SetVolume(1);
  voicename = voicedata;
}

void AudioManager::StopVoice(int channel) { WithChannel(voiceArray, channel, &SoundSource::Stop); }
void AudioManager::PauseVoice(int channel) { WithChannel(voiceArray, channel, &SoundSource::Pause); }
void AudioManager::UnPauseVoice(int channel) { WithChannel(voiceArray, channel, &SoundSource::Resume); }

// A channel without a source reads as time 0, the same as a voice that has not begun.
float AudioManager::GetVoiceTime(int channel) {
  const SoundSource* source = Channel(voiceArray, channel);
  return source ? source->Time() : 0;
}

bool AudioManager::GetVoiceisPlay(int channel) {
  const SoundSource* source = Channel(voiceArray, channel);
  return source && source->IsPlaying();
}

Routine<> AudioManager::PlaySysVoice(std::string sounddata) {
  const std::string name = SysVoiceFile(sounddata);
  const auto path = LocalFile(name);
  // One-shots would overlap, so the previous system voice is stopped first.
  sysvoice.Stop();
  sysvoice.PlayOneShot(path ? LoadClip(name, *path) : resources::Clip(name));
  co_await NextFrame();
}

// With the prefixes "a" and "b" and number 1, "hello" becomes "b_hello". A number outside the
// list, such as -1 or 2, draws a prefix at random on each call.
std::string AudioManager::SysVoiceFile(const std::string& sounddata) const {
  const int characters = static_cast<int>(sysvoiceCharaFilePreFix.size());
  // Without prefixes the name is used as it is, and the indexing below is never reached with an
  // empty list.
  if (characters == 0) return sounddata;
  const bool chosen = sysvoiceCharaNo >= 0 && sysvoiceCharaNo < characters;
  return sysvoiceCharaFilePreFix[chosen ? sysvoiceCharaNo : random::Range(0, characters)] + "_" + sounddata;
}

}  // namespace orchard
