// The tags that change how the play runs: the window, auto, the text's style, waits and the date.
#pragma once

#include "core/play/story_variables.h"
#include "scenario/tags/tag_player.h"

namespace orchard::tag {

void NoteRoute(StoryVariables& story, const std::string& line);
void NoteAutoOn(ReadingState& state, const std::string& line);
void NoteAutoOff(ReadingState& state, const std::string& line);
void NoteTextMode(ReadingState& state, const std::string& line);
void NoteFont(ReadingState& state, const std::string& line);

Routine<> DateCutIn(TagPlayer& play, std::string line);
void MessageOff(TagPlayer& play, const std::string& line);
void MessageOn(TagPlayer& play, const std::string& line);
void AutoOn(TagPlayer& play, const std::string& line);
void AutoOff(TagPlayer& play, const std::string& line);
void EnterLock(TagPlayer& play, const std::string& line);
void EnterUnlock(TagPlayer& play, const std::string& line);
void TextMode(TagPlayer& play, const std::string& line);
Routine<> Pause(TagPlayer& play, std::string line);

}  // namespace orchard::tag
