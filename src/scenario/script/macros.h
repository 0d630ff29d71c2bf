// Tags that the file "macro.txt" defines as runs of other lines.
#pragma once

#include <string>
#include <string_view>

namespace orchard {

// The macro's body, or nothing. The development file wins over the built-in one, and a change to it counts from the
// next frame on.
std::string ParseMacro(std::string_view macro);
std::string ParseMacro(std::string_view macro, std::string_view definitions);

}  // namespace orchard
