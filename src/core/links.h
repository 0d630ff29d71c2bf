// Ways out of the game, into the browser and the store.
#pragma once

#include <string_view>

namespace orchard::QARVMainSystem {

// Escapes what a URL may not hold and opens it in the browser. Anything but a web address is logged and refused.
void OpenURL(std::string_view address);
void OpenStorePage();
// Opens the store page and puts the review prompt off.
void ReviewStoreOpen();

}  // namespace orchard::QARVMainSystem
