// Where lines may break in a shaped text: between phrases in Japanese, between words elsewhere.
#pragma once

#include <string_view>

#include "engine/text/shaped_text.h"

namespace orchard::typography {

// Sets the `breakAfter` of each character of `shaped`, which was shaped from `characters`. Also keeps the names of
// `KeepWhole` whole.
void MarkBreaks(std::u32string_view characters, bool japanese, ShapedText& shaped);

// No line breaks inside this name in the texts shaped from now on, wherever it stands in them: a resident, a place, the
// player. Names of one character, and names beyond a few hundred, are not kept.
void KeepWhole(std::string_view name);
// Grows with every name kept, so that shapings made before can be told apart.
int KeptNamesVersion();

}  // namespace orchard::typography
