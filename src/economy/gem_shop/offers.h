// Under what name the shop shows a store item.
#pragma once

#include <string>

namespace orchard {

// The store ends a title with the application's name in brackets; this is what stands before them.
std::string ShopTitle(const std::string& storeTitle);

}  // namespace orchard
