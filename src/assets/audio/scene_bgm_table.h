// Which music belongs to which screen.
#pragma once

#include <optional>
#include <string_view>

namespace orchard {

// Empty for a screen that sees to its own music; absent for one that keeps whatever was chosen before.
std::optional<std::string_view> SceneBgmTable(std::string_view screen);

}  // namespace orchard
