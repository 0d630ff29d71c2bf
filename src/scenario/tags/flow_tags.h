// The tags that decide what is read next: jumps, choices, the map, and the ways out of the screen.
#pragma once

#include "core/play/story_variables.h"
#include "scenario/tags/tag_player.h"

namespace orchard::tag {

Routine<> StillReplayEnd(TagPlayer& play, std::string line);
Routine<> ReplayEnd(TagPlayer& play, std::string line);
void Movie(TagPlayer& play, const std::string& line);
void NameEdit(TagPlayer& play, const std::string& line);
void PeepEnd(TagPlayer& play, const std::string& line);
void RouteSelect(TagPlayer& play, const std::string& line);

Routine<> Macro(TagPlayer& play, std::string line);
void SelAdd(TagPlayer& play, const std::string& line);
// A choice ends the registered jump to it, also where it is only read past.
void NoteSelect(StoryVariables& story, const std::string& line);
Routine<> Select(TagPlayer& play, std::string line);
void MapInit(TagPlayer& play, const std::string& line);
void MapSet(TagPlayer& play, const std::string& line);
Routine<> MapSelect(TagPlayer& play, std::string line);
void Next(TagPlayer& play, const std::string& line);

}  // namespace orchard::tag
