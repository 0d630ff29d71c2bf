/*
 * Handles effects, looping effects, music and voices. The Note functions keep a record of what
 * should be sounding, and ResumeSounds starts the music and loops again from it; the others drive
 * the AudioManager directly. Most sounds are started alongside the reading, but music that waits
 * for loading and the closing voice hold the reading up. Skipping suppresses new effects, never
 * their stops.
 */
#include "scenario/tags/sound_tags.h"

#include "assets/audio/audio_manager.h"
#include "engine/base/strings.h"
#include "stage/script/tag_line.h"

namespace orchard::tag {
namespace {

constexpr int kMusicFadeTime = 1000;

// "door" becomes "door.wav" and "door.WAV" stays, but "door.ogg" becomes "door.ogg.wav".
std::string AsWave(const std::string& name) {
  return EqualsIgnoringCase(FileExtension(name), ".wav") ? name : name + ".wav";
}

int ChannelOf(const std::string& line) { return NumberAttribute(line, " channel").value_or(0); }

int TimeOf(const std::string& line, int fallback = 0) { return NumberAttribute(line, " time").value_or(fallback); }

// Empty for a stop.
std::string MusicOf(const std::string& line) {
  // A file comes first, then a stop; with neither, the tag's own name is the piece to play.
  return FileAttribute(line).value_or(HasWord(line, "stop") ? "" : std::string(TagName(line)));
}

// Rebuilds a tag from the attribute: evfile=cg01 gives "[cg01]", which is handed on as a still
// tag's line would be.
std::optional<std::string> ClosingStillOf(const std::string& line) {
  if (!Contains(line, " evfile=")) return std::nullopt;
  return "[" + *Attribute(line, " evfile") + "]";
}

}  // namespace

bool NamesSoundOrStop(const std::string& line) { return FileAttribute(line) || HasWord(line, "stop"); }

void NoteEffect(ReadingState& state, const std::string& line) {
  // One-off effects are not recorded. A stop without a channel, which Effect turns into StopSEAll,
  // clears the recorded loops, or ResumeSounds would bring them back.
  if (!FileAttribute(line) && HasWord(line, "stop") && !Contains(line, " channel")) state.stage.loadlsearray = {};
}

void NoteLoopingEffect(ReadingState& state, const std::string& line) {
  const int channel = ChannelOf(line);
  // The channel indexes the record, so it is checked first; a line outside the range changes
  // nothing.
  if (!NamesSoundOrStop(line) || channel < 0 || channel >= std::ssize(state.stage.loadlsearray)) return;
  const auto file = FileAttribute(line);
  // A stop is stored as an empty name, which ResumeSounds passes over.
  state.stage.loadlsearray[channel] = file ? AsWave(*file) : "";
}

void NoteMusic(ReadingState& state, const std::string& line) { state.stage.loadbgm = MusicOf(line); }

void NoteVoice(ReadingState& state, const std::string& line) {
  // The speaker is emptied before the cast is searched, so a voice without a character does not
  // inherit the previous one. With several characters tagged, the first counts.
  state.next.voicedata = {AsWave(*Attribute(line, " voice")), ""};
  state.talkobjname = "";
  const std::vector<int> tagged = state.stage.GetCast().TaggedIn(line);
  if (tagged.empty()) return;
  state.next.voicedata.chara = Cast::CharaList[tagged.front()];
  state.talkobjname = Cast::ObjectName(tagged.front());
}

void NoteNextVoice(ReadingState& state, const std::string& line) {
  // Replaces only the file; the speaker noted with the previous voice stays.
  state.next.voicedata.file = AsWave(*Attribute(line, " nextvoice"));
}

void NoteClearVoice(ReadingState& state, const std::string& line) {
  // Records in the same order what ClearVoice does on stage: the still, then the curtain if there
  // is a voice.
  if (const auto still = ClosingStillOf(line)) state.stage.NoteStill(*still);
  if (Contains(line, " voice=")) state.stage.NoteCurtain(kCurtainLine);
}

void Effect(TagPlayer& play, const std::string& line) {
  AudioManager& audio = AudioManager::Instance();
  if (const auto file = FileAttribute(line)) {
    if (!PlayControls::skip) play.Start(audio.PlaySE(AsWave(*file), ChannelOf(line)));
  } else if (HasWord(line, "stop")) {
    play.Start(Contains(line, " channel") ? audio.StopSE(ChannelOf(line), TimeOf(line))
                                          : audio.StopSEAll(TimeOf(line)));
  }
}

void LoopingEffect(TagPlayer& play, const std::string& line) {
  AudioManager& audio = AudioManager::Instance();
  if (const auto file = FileAttribute(line)) {
    // A loop passed over while skipping is silent for now, but once NoteLoopingEffect has recorded
    // it, ResumeSounds can start it.
    if (!PlayControls::skip) play.Start(audio.PlayLSE(AsWave(*file), ChannelOf(line)));
  } else if (HasWord(line, "stop")) {
    play.Start(audio.StopLSE(ChannelOf(line), TimeOf(line)));
  }
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the player outlives its tags.
Routine<> Music(TagPlayer& play, std::string line) {
  AudioManager& audio = AudioManager::Instance();
  const std::string name = MusicOf(line);
  if (name.empty()) {
    // An empty name means stop, fading over kMusicFadeTime unless the line gives a time.
    play.Start(audio.StopBGM(TimeOf(line, kMusicFadeTime)));
  } else if (HasWord(line, "waitloading")) {
    co_await audio.PlayBGM(name, false, true, true);
  } else {
    play.Start(audio.PlayBGM(name, false, true, true));
  }
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the player outlives its tags.
Routine<> ClearVoice(TagPlayer& play, std::string line) {
  PlayControls::StopSkipAndAuto();
  if (const auto still = ClosingStillOf(line)) co_await play.stage->EVFunc(*still);
  if (!Contains(line, " voice=")) co_return;
  AudioManager& audio = AudioManager::Instance();
  const std::string voice = *Attribute(line, " voice");
  // Only a name without any extension gets ".wav" here, so "end.ogg" is kept, unlike in AsWave.
  co_await audio.PlayVoice(FileExtension(voice).empty() ? voice + ".wav" : voice,
                           Attribute(line, " chara=").value_or(""), 0);
  while (audio.GetVoiceisPlay(0) || audio.GetVoiceTime(0) != 0) co_await NextFrame();
  // Reached only when channel 0 is no longer playing and its time is back at 0; either one alone
  // keeps the loop waiting.
  co_await play.stage->AllImageDelete(kCurtainLine);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the player outlives its tags.
Routine<> ResumeSounds(TagPlayer& play) {
  AudioManager& audio = AudioManager::Instance();
  const StageRecord& record = play.state.stage;
  // The index in the record is the channel. The loops are started without waiting, and only the
  // music is awaited.
  for (int channel = 0; channel < std::ssize(record.loadlsearray); ++channel) {
    if (!record.loadlsearray[channel].empty()) play.Start(audio.PlayLSE(record.loadlsearray[channel], channel));
  }
  if (!record.loadbgm.empty()) co_await audio.PlayBGM(record.loadbgm, false, true, true);
}

}  // namespace orchard::tag
