// How the economy's screens open the gem shop; others reach it through `openers`.
#pragma once

#include "common/openers/openers.h"

namespace orchard {

// Shows the shop over the active screen. The returned pop-up is destroyed when the player closes it.
Object& OpenGemShop(GemShopType type);
// The same, with the headline that it had last.
Object& OpenGemShop();

}  // namespace orchard
