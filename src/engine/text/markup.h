// Colour tags in text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace orchard::typography {

// Removes the colour tags and returns the colour of each character that is left. Anything else stays as it is.
std::vector<std::optional<Color>> StripMarkup(std::u32string& characters);

}  // namespace orchard::typography
