// Turns characters into glyphs. Lengths are in ems, so one shaping serves every size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/font.h"

namespace orchard::typography {

// Japanese breaks between phrases (`kAllowed`); `kInWord` lies between two characters of a phrase, where a line breaks
// only when the phrase is wider than the line. A name and a number with its counter are held as a Latin word is:
// `kNever` inside.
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
  // A Japanese comma or full stop, which may stand past the end of a line of prose rather than a word be split.
  bool hangs = false;
  Break breakAfter = Break::kNever;
  std::optional<Color> color;
};

using ShapedText = std::vector<ShapedCharacter>;

// The glyph that a font shows for a character it lacks.
constexpr uint32_t kMissingGlyph = 0;

ShapedText Shape(std::string_view text, Font font, bool markup);

// No line breaks inside this name in the texts shaped from now on, wherever it stands in them: a resident, a place, the
// player. Names of one character, and names beyond a few hundred, are not kept.
void KeepWhole(std::string_view name);
// Grows with every name kept, so that shapings made before can be told apart.
int KeptNamesVersion();

}  // namespace orchard::typography

namespace orchard {

// The text that shows one picture of the icon font, by its name there ("favorite", "arrow_back"). Empty when unknown.
std::string IconText(std::string_view name);

}  // namespace orchard
