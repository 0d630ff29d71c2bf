// Reads the scenario on the screen "Main" as a player would, by taps.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace orchard {

// Given the texts of the choices, returns the index of the one to take.
using ChoicePolicy = std::function<int(const std::vector<std::string>& choices)>;

// That index, or the last where there are fewer.
ChoicePolicy Always(int index);

// Each text as "Name: words", or as the words alone; each choice taken as "> words".
using Transcript = std::vector<std::string>;

// Waits for "Main", and reads until that screen is left: at the end, or for the name entry, the movie or the map.
Transcript ReadScenario(Driver& game, const ChoicePolicy& policy = Always(0));
// Reads until a whole text that contains `words` waits for the player, or a choice that contains them does.
Transcript ReadUntil(Driver& game, std::string_view words, const ChoicePolicy& policy = Always(0));

}  // namespace orchard
