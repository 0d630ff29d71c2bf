// One shaped character of a text, as lines are broken and glyphs placed from it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/font.h"

namespace orchard::typography {

// Japanese breaks between phrases (`kAllowed`); `kInWord` lies between two characters of a phrase, where a line breaks
// only when the phrase is wider than the line. A name is held as a Latin word is: `kNever` inside.
enum class Break : uint8_t { kNever, kInWord, kAllowed, kRequired };

struct ShapedCharacter {
  // Absent for blanks, and for marks that were merged into the character before.
  std::optional<uint32_t> glyph;
  Font font = Font::kSans;
  Vec2 offset;
  float advance = 0;
  // Takes no room at the end of a line.
  bool blank = false;
  bool japanese = false;
  // A Japanese comma, full stop or closing quote, which may stand past the end of a line of prose rather than push its
  // phrase along.
  bool hangs = false;
  Break breakAfter = Break::kNever;
  // The phrase after it depends on the one before (「こと」, 「ください」), so a line rather breaks earlier.
  bool leadsToDependent = false;
  std::optional<Color> color;
};

using ShapedText = std::vector<ShapedCharacter>;

}  // namespace orchard::typography
