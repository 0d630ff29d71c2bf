// Colours as texts write them.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace orchard {

// "#RRGGBB", "#RRGGBBAA" or a basic name such as "navy", with or without double quotes.
std::optional<Color> ParseHtmlColor(std::string_view value);

}  // namespace orchard
