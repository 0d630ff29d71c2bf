#include "engine/text/lines.h"

#include <algorithm>

namespace orchard::typography {
namespace {

// Text that was given exactly its preferred width must not wrap over a rounding error.
constexpr float kTolerance = 0.002f;
// A last line this short looks left behind even where it holds more than one word: two Japanese characters.
constexpr float kShortLine = 2;

// Without its trailing blanks.
float WidthOf(const ShapedText& shaped, int first, int end) {
  float pen = 0;
  float width = 0;
  for (int i = first; i < end; ++i) {
    pen += shaped[i].advance;
    if (!shaped[i].blank) width = pen;
  }
  return width;
}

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

// The last place within [first, end - 1) where a line may break, if any: a break at the very end does not count.
std::optional<int> LastBreakWithin(const ShapedText& shaped, int first, int end) {
  for (int i = end - 2; i >= first; --i) {
    if (shaped[i].breakAfter == Break::kAllowed) return i + 1;
  }
  return std::nullopt;
}

// A paragraph that wrapped does not end on a word alone or on a line that short: the line above gives it its last
// word, where that fits.
void KeepLastWordCompany(const ShapedText& shaped, float limit, Line& above, Line& last) {
  if (above.end == above.first || shaped[above.end - 1].breakAfter != Break::kAllowed) return;
  if (LastBreakWithin(shaped, last.first, last.end) && last.width > kShortLine + kTolerance) return;
  const std::optional<int> split = LastBreakWithin(shaped, above.first, above.end);
  if (!split || WidthOf(shaped, *split, last.end) > limit + kTolerance) return;
  above.end = last.first = *split;
  above.width = WidthOf(shaped, above.first, above.end);
  last.width = WidthOf(shaped, last.first, last.end);
}

}  // namespace

Lines BreakLines(const ShapedText& shaped, float limit) {
  Lines result;
  const int count = static_cast<int>(shaped.size());
  for (int first = 0; first < count; first = result.lines.back().end) {
    result.lines.push_back(NextLine(shaped, first, limit, result.splitsWord));
    const Line& line = result.lines.back();
    const bool endsParagraph = line.end == count || shaped[line.end - 1].breakAfter == Break::kRequired;
    if (limit > 0 && endsParagraph && result.lines.size() > 1) {
      KeepLastWordCompany(shaped, limit, result.lines[result.lines.size() - 2], result.lines.back());
    }
  }
  for (const Line& line : result.lines) result.widest = std::max(result.widest, line.width);
  if (shaped.empty() || shaped.back().breakAfter == Break::kRequired) result.lines.push_back({count, count});
  return result;
}

}  // namespace orchard::typography
