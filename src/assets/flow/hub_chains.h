// What the stop-over hub reports and fetches on the way to each destination.
#pragma once

#include "assets/flow/chain.h"

namespace orchard::hub {

// A destination without a chain loads at once.
Chain ChainOf(std::string destination, bool scenarioEnded);

Chain HomeChain();
Chain StoryChain(bool scenarioEnded);

}  // namespace orchard::hub
