// Ways out of the game, into the browser and the store.
#pragma once

#include <string_view>

namespace orchard::QARVMainSystem {

// Every character of the text takes one byte in code page 932.
bool isOneByteChar(std::string_view text);

// Escapes what a URL may not hold and opens it in the browser. Anything but a web address is logged and refused.
void OpenURL(std::string_view address);
void OpenStorePage();
// Opens the store page and puts the review prompt off.
void ReviewStoreOpen();

}  // namespace orchard::QARVMainSystem
