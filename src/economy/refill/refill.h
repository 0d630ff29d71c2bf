// How the economy's screens open the panel that spends gems on a refill; others reach it through `openers`.
#pragma once

#include "common/openers/openers.h"

namespace orchard {

// Shows the panel over the active screen. The returned pop-up is active until it is closed. `OfferRefill` opens the gem
// shop instead for a player without gems.
Object& OpenRefill(RefillRequest request);
// The same, ending when the panel has closed: true after a refill, or when the player agreed to `Event`.
Routine<bool> AskRefill(RefillRequest request);

}  // namespace orchard
