// Builds characters ahead of the script, so that their tags need not load anything.
#pragma once

#include "stage/characters/characters.h"

namespace orchard {

// Discards what the last scan left, and follows `lines` up to the next text or choice.
Routine<> PreloadCharacters(Handle<Characters> characters, std::vector<std::string> lines);

}  // namespace orchard
