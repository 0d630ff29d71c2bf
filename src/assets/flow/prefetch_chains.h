// What the switcher fetches before each screen.
#pragma once

#include "assets/flow/chain.h"
#include "assets/flow/steps.h"

namespace orchard {

// A screen without a chain loads at once.
Chain Prefetch(std::string target);

// Starts the selected character's next scenario, or leads to the ending choice or the mission gate.
Chain PrefetchStory(steps::Errors errors);

}  // namespace orchard
