// What the stop-over hub reports and fetches on the way to each destination.
#pragma once

#include <functional>

#include "assets/flow/chain.h"

namespace orchard::hub {

// Tells the story album that the side story which it started has been read.
inline std::function<void()> onAlbumSideStoryRead;

// A destination without a chain loads at once.
Chain ChainOf(std::string destination, bool scenarioEnded);

Chain HomeStopover();
Chain StoryChain(bool scenarioEnded);

}  // namespace orchard::hub
