// The fixed order in which a tag line is searched for tags.
#pragma once

#include "scenario/tags/tag_player.h"

namespace orchard {

Routine<> PlayTags(TagPlayer& play, std::string line);

// Works out what the line leaves behind, without showing it or waiting. Jumps and choices are not followed.
void PassTags(ReadingState& state, const std::string& line,
              const std::function<void(std::string_view macro)>& passMacro);

}  // namespace orchard
