// The audio service: every sound of the game goes through it. It outlives all screens.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/audio_settings.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/component.h"

namespace orchard {

// Operations that end in "Start" run on the service. The others give a routine, which ends with whoever runs it.
// Sounds go by file name; one that is not found is not heard. A channel outside 0 to 7 is ignored. Times are
// milliseconds, and negative ones count as 0.
class AudioManager : public Component, public AudioSettings {
 public:
  static constexpr int SE_CHANNEL = 8;
  static constexpr int LSE_CHANNEL = 8;
  static constexpr int VOICE_CHANNEL = 8;
  using Channels = std::array<SoundSource, SE_CHANNEL>;

  static AudioManager& Instance();
  AudioManager();

  // The voice last started on a channel; lip sync follows it.
  static inline std::string voicename;

  // Music. Starting the music that is on already changes only its looping.
  Routine<> PlayBGM(std::string sounddata, bool fade, bool stopfade, bool _loop);
  void PlayBGMStart(std::string sounddata, bool fade, bool stopfade, bool _loop);
  Routine<> StopBGM(int time);
  Routine<> PauseBGM(bool pause);
  Routine<> UnPauseBGM();
  void SetBGMLooping(bool loop) { bgm.SetLoop(loop); }
  bool GetBGMisPlaying() const { return bgm.IsPlaying(); }
  float GetBGMTime() const { return bgm.Time(); }
  std::string GetBGMName() const;  // as it was asked for; empty after a stop
  void ChangeSceneBGM();

  void PlayMovieBGM(ClipPtr clip);
  void StopMovieBGM() { movie.Stop(); }
  void PauseMovieBGM() { movie.Pause(); }
  void UnPauseMovieBGM() { movie.Resume(); }

  // Effects and looping effects. A new sound replaces the one on its channel. A fade lasts `time` / 60 frames.
  Routine<> PlaySE(std::string sounddata, int channel);
  Routine<> PlayLSE(std::string sounddata, int channel);
  void PlaySEStart(std::string sounddata, int channel) { Start(PlaySE(std::move(sounddata), channel)); }
  void PlayLSEStart(std::string sounddata, int channel) { Start(PlayLSE(std::move(sounddata), channel)); }
  Routine<> PlaySE(ClipPtr clip);  // over whatever plays
  Routine<> PlaySE(ClipPtr clip, int channel);
  Routine<> PlayLSE(ClipPtr clip, int channel);
  Routine<> StopSE(int channel, int time);
  Routine<> StopLSE(int channel, int time);
  Routine<> StopSE(SoundSource& source, int time);  // one of the service's own sources
  Routine<> StopSEAll(int time);
  void PauseSE(int channel);
  void UnPauseSE(int channel);
  void PauseLSE(int channel);
  void UnPauseLSE(int channel);
  void PauseSEAll();
  void UnPauseSEAll();
  Channels& GetPlaySE() { return seArray; }
  Channels& GetPlayLSE() { return lseArray; }

  // Voices. Playing ends once the voice is under way; a voice that is not found stops the channel.
  Routine<> PlayVoice(std::string voicedata, std::string chara, int channel);
  void PlayVoiceStart(std::string voicedata, std::string chara, int channel);
  Routine<> PreLoadVoice(std::string voicedata, std::string chara, int channel);
  Routine<> PlayVoice(int channel);  // the one that was preloaded
  void StopVoice(int channel);
  void PauseVoice(int channel);
  void UnPauseVoice(int channel);
  float GetVoiceTime(int channel);
  bool GetVoiceisPlay(int channel);

  // System sounds overlap; a system voice stops the one before it.
  Routine<> PlaySysSE(std::string sounddata);
  Routine<> PlaySysSE(ClipPtr clip);
  void PlaySysSEStart(std::string sounddata) { Start(PlaySysSE(std::move(sounddata))); }
  Routine<> PlaySysVoice(std::string sounddata);
  void PlaySysVoiceStart(std::string sounddata) { Start(PlaySysVoice(std::move(sounddata))); }
  bool GetSysVoiceisPlaying() const { return sysvoice.IsPlaying(); }

  // The music, the effects and voice channel 0.
  void StopAllAudio();
  void PauseAllAudio();
  void UnPauseAllAudio();

  SoundSource bgm;
  SoundSource movie;
  SoundSource se;
  SoundSource sysse;
  SoundSource sysvoice;
  Channels seArray;
  Channels lseArray;
  Channels voiceArray;

  std::string playingBGMName;                   // the screen music chosen last
  std::map<std::string, ClipPtr> audioClipDic;  // the system sounds that must sound in the frame of a tap
  std::map<std::string, std::string> VoiceGroupDic{{"キャラ名", "ETC"}};
  std::vector<std::string> sysvoiceCharaFilePreFix;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  // Null, with a log line, for a number that is no channel.
  static SoundSource* Channel(Channels& channels, int channel);
  static void WithChannel(Channels& channels, int channel, void (SoundSource::*action)());

  Routine<> SceneMusic();
  Routine<> FadeMusicForStart(float from, float direction);
  void SilenceMusic();

  void CancelFade(SoundSource& source);
  Routine<> PlayNamedEffect(std::string sounddata, SoundSource* source);
  Routine<> PlayEffect(ClipPtr clip, SoundSource* source, int framesAfter);
  Routine<> StartFadeStop(SoundSource* source, int time);

  void TakeVoice(SoundSource& source, const std::string& voicedata, const std::string& chara) const;
  std::string SysVoiceFile(const std::string& sounddata) const;

  bool bgmstop = false;  // a music stop is under way; a start clears it, and the stop gives up
  int musicStartFades_ = 0;
  bool musicStartsSettled_ = true;
  std::map<const SoundSource*, int> effectStarts_;  // a fade gives up when its source's count moves on
};

}  // namespace orchard
