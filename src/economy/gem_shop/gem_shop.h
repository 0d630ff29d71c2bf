// How any screen opens the gem shop.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Why the shop was opened; it chooses the headline.
enum class GemShopType { Normal, Affection, Trust, Mission, Gacha };

// Shows the shop over the active screen. The returned pop-up is destroyed when the player closes it.
Object& OpenGemShop(GemShopType type);
// The same, with the headline that it had last.
Object& OpenGemShop();

}  // namespace orchard
