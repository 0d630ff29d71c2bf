#include "engine/text/lines.h"

#include <algorithm>

namespace orchard::typography {
namespace {

// Text that was given exactly its preferred width must not wrap over a rounding error.
constexpr float kTolerance = 0.002f;

Line NextLine(const ShapedText& shaped, int first, float limit, bool& splitsWord) {
  Line line{first, first};
  std::optional<Line> lastBreak;
  float pen = 0;
  for (int i = first; i < std::ssize(shaped); ++i) {
    const ShapedCharacter& character = shaped[i];
    pen += character.advance;
    if (!character.blank) {
      if (limit > 0 && pen > limit + kTolerance && i > first && character.advance > 0) {
        splitsWord |= !lastBreak;
        return lastBreak.value_or(line);
      }
      line.width = pen;
    }
    line.end = i + 1;
    if (character.breakAfter == Break::kRequired) break;
    if (character.breakAfter == Break::kAllowed) lastBreak = line;
  }
  return line;
}

}  // namespace

Lines BreakLines(const ShapedText& shaped, float limit) {
  Lines result;
  const int count = static_cast<int>(shaped.size());
  for (int first = 0; first < count; first = result.lines.back().end) {
    result.lines.push_back(NextLine(shaped, first, limit, result.splitsWord));
    result.widest = std::max(result.widest, result.lines.back().width);
  }
  if (shaped.empty() || shaped.back().breakAfter == Break::kRequired) result.lines.push_back({count, count});
  return result;
}

}  // namespace orchard::typography
