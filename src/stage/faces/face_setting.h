// Face-setting files, which name the sprites of one feature: a line for each expression, a field for each state.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orchard {

enum class Feature { kEye, kMouth, kEyebrow, kChin };

constexpr int StateCount(Feature feature) { return feature == Feature::kEye || feature == Feature::kEyebrow ? 3 : 4; }

// By expression, then by state.
using NameTable = std::vector<std::vector<std::string>>;

// The text of the file for the name's first four fields, else of that for its first three; for each, a file on the
// device comes before the shipped one. A face whose name has fewer than four fields has none.
std::optional<std::string> FindFaceSetting(const std::string& faceName, Feature feature);

// Overwrites the entries that `text` has a line for. A line without a comma ends the reading.
void ApplyFaceSetting(std::string_view text, const std::string& faceName, Feature feature, NameTable& names);

}  // namespace orchard
