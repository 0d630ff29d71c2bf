// Turns characters into glyphs. Lengths are in ems, so one shaping serves every size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/shaped_text.h"

namespace orchard::typography {

// The glyph that a font shows for a character it lacks.
constexpr uint32_t kMissingGlyph = 0;

ShapedText Shape(std::string_view text, Font font, bool markup);

}  // namespace orchard::typography

namespace orchard {

// The text that shows one picture of the icon font, by its name there ("favorite", "arrow_back"). Empty when unknown.
std::string IconText(std::string_view name);

}  // namespace orchard
