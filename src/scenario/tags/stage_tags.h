// Hands the tags that change the picture to the stage.
#pragma once

#include "scenario/tags/tag_player.h"

namespace orchard::tag {

// The routines take the line by value: a coroutine keeps its own copy of such a parameter and can
// still read it after being suspended.
Routine<> EyeCatch(TagPlayer& play, std::string line);
Routine<> CacheClear(TagPlayer& play, std::string line);
Routine<> BeginTransition(TagPlayer& play, std::string line);
Routine<> EndTransition(TagPlayer& play, std::string line);
// A plain call returns before the caller's line can go away, so a reference is enough here.
void Environment(TagPlayer& play, const std::string& line);
Routine<> Curtain(TagPlayer& play, std::string line);
Routine<> AllCharacters(TagPlayer& play, std::string line);
Routine<> Still(TagPlayer& play, std::string line);
void EffectLayer(TagPlayer& play, const std::string& line);
void CutIn(TagPlayer& play, const std::string& line);
Routine<> Scenery(TagPlayer& play, std::string line);
Routine<> Icon(TagPlayer& play, std::string line);
Routine<> CharacterTags(TagPlayer& play, std::string line);

}  // namespace orchard::tag
