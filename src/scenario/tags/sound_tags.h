// The tags for effects, music and voices.
#pragma once

#include "scenario/tags/tag_player.h"

namespace orchard::tag {

// An effect tag that names a sound or a stop is all that its line does.
bool NamesSoundOrStop(const std::string& line);

void NoteEffect(ReadingState& state, const std::string& line);
void NoteLoopingEffect(ReadingState& state, const std::string& line);
void NoteMusic(ReadingState& state, const std::string& line);
void NoteVoice(ReadingState& state, const std::string& line);
void NoteNextVoice(ReadingState& state, const std::string& line);
void NoteClearVoice(ReadingState& state, const std::string& line);

void Effect(TagPlayer& play, const std::string& line);
void LoopingEffect(TagPlayer& play, const std::string& line);
Routine<> Music(TagPlayer& play, std::string line);
Routine<> ClearVoice(TagPlayer& play, std::string line);

// Starts the recorded music and looping effects.
Routine<> ResumeSounds(TagPlayer& play);

}  // namespace orchard::tag
