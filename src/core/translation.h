// The fixed texts that the game writes in Japanese, in the player's language. "Json/Translations" holds them, line by
// line, for the other languages; every label, dialog and pop-up that shows such a text looks it up here. Names and
// dates are written by "core/written_forms.h".
#pragma once

#include <string>
#include <string_view>

namespace orchard {

// In Japanese, the text as it stands. Otherwise each line reads in the player's language, the name or number that fills
// its "{}" kept; a line that has no row stays as it is, and one whose row is empty is left out. Outside Japanese,
// full-width punctuation becomes half-width.
std::string Translated(std::string_view text);
// Full-width letters, digits and punctuation and the ideographic space in their half-width forms.
std::string HalfWidth(std::string_view text);
}  // namespace orchard
