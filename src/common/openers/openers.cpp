/*
 * Picks one of two hooks, which must be set by then, since calling an empty `std::function`
 * throws.
 */
#include "common/openers/openers.h"

#include "common/gems.h"

namespace orchard {

Object& OfferRefill(RefillRequest request, std::optional<GemShopType> headline) {
  return LacksGems(1) ? openers::gemShop(headline) : openers::refill(std::move(request));
}

}  // namespace orchard
