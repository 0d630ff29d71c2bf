// Where lines may break in a shaped text: between phrases in Japanese, between words elsewhere.
#pragma once

#include <string_view>

#include "engine/text/shaping.h"

namespace orchard::typography {

// Sets the `breakAfter` of each character of `shaped`, which was shaped from `characters`. Also keeps the names of
// `KeepWhole` whole.
void MarkBreaks(std::u32string_view characters, bool japanese, ShapedText& shaped);

}  // namespace orchard::typography
