/*
 * Cuts at the last bracket, so "Gems (small) (App)" keeps "(small)"; a title without brackets
 * stays whole.
 */
#include "economy/gem_shop/offers.h"

namespace orchard {

std::string ShopTitle(const std::string& storeTitle) { return storeTitle.substr(0, storeTitle.rfind('(')); }

}  // namespace orchard
