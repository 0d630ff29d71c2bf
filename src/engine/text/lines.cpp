#include "engine/text/lines.h"

#include <algorithm>

namespace orchard::typography {
namespace {

// Text that was given exactly its preferred width must not wrap over a rounding error.
constexpr float kTolerance = 0.002f;
// A comma or full stop may stand past the end of a line as wide as a paragraph's, where the line would otherwise stand
// a tenth short of full.
constexpr float kParagraphWidth = 12;
constexpr float kFullEnough = 0.9f;

struct Ending {
  Line line;
  // Where the line had no break between words or phrases.
  bool splitsWord = false;
};

// Whether the word or phrase that begins at `first` is wider than `limit`, not counting blanks at its end nor a comma
// or full stop that may stand past it.
bool WiderThanALine(const ShapedText& shaped, int first, float limit) {
  float pen = 0;
  for (int i = first; i < std::ssize(shaped); ++i) {
    const ShapedCharacter& character = shaped[i];
    const bool ends = character.breakAfter == Break::kAllowed || character.breakAfter == Break::kRequired;
    pen += character.advance;
    if (!character.blank && pen > limit + kTolerance && !(character.hangs && ends && pen - character.advance <= limit))
      return true;
    if (ends) break;
  }
  return false;
}

Ending NextLine(const ShapedText& shaped, int first, float limit) {
  Line line{first, first};
  std::optional<Line> lastBreak;
  // Between two characters of a phrase, after the last break between phrases.
  std::optional<Line> inPhrase;
  float pen = 0;
  for (int i = first; i < std::ssize(shaped); ++i) {
    const ShapedCharacter& character = shaped[i];
    pen += character.advance;
    if (!character.blank) {
      if (limit > 0 && pen > limit + kTolerance && i > first && character.advance > 0) {
        const bool prose = limit >= kParagraphWidth;
        const bool shortOfFull = !lastBreak || lastBreak->width + kTolerance < kFullEnough * limit;
        const bool mayEnd = i + 1 == std::ssize(shaped) || character.breakAfter != Break::kNever;
        if (prose && shortOfFull && character.hangs && mayEnd && pen - character.advance <= limit + kTolerance) {
          line.end = i + 1;
          return {line};
        }
        // A phrase wider than a whole line is broken anyway, so it begins on this line rather than leave it short.
        if (lastBreak && !(inPhrase && WiderThanALine(shaped, lastBreak->end, limit))) return {*lastBreak};
        // A word or phrase wider than the line.
        return {inPhrase.value_or(line), true};
      }
      line.width = pen;
    }
    line.end = i + 1;
    if (character.breakAfter == Break::kRequired) break;
    if (character.breakAfter == Break::kAllowed) {
      lastBreak = line;
      inPhrase.reset();
    }
    if (character.breakAfter == Break::kInWord) inPhrase = line;
  }
  return {line};
}

Line Measured(const ShapedText& shaped, int first, int end) {
  Line line{first, end};
  float pen = 0;
  for (int i = first; i < end; ++i) {
    pen += shaped[i].advance;
    if (!shaped[i].blank) line.width = pen;
  }
  return line;
}

bool EndsParagraph(const ShapedText& shaped, const Line& line) {
  return line.end > line.first && shaped[line.end - 1].breakAfter == Break::kRequired;
}

// The last place before the line's own end where it may break, not counting blanks at its end; a line that ends inside
// a phrase may also end sooner inside it.
std::optional<int> LastInnerBreak(const ShapedText& shaped, const Line& line) {
  int last = line.end - 1;
  while (last > line.first && shaped[last].blank) --last;
  const bool insidePhrase = shaped[last].breakAfter == Break::kInWord;
  for (int i = last - 1; i >= line.first; --i) {
    if (shaped[i].breakAfter == Break::kAllowed || (insidePhrase && shaped[i].breakAfter == Break::kInWord)) return i;
  }
  return std::nullopt;
}

// Too short to end a paragraph: one word, or in Japanese fewer than four characters (「す。」, 「さい。」). Four or
// more Japanese characters are enough, also where they are one word that is kept whole (「ハート30個分。」).
bool IsRunt(const ShapedText& shaped, const Line& line) {
  constexpr int kFewestJapanese = 4;
  int letters = 0;
  bool japanese = false;
  for (int i = line.first; i < line.end; ++i) {
    letters += !shaped[i].blank;
    japanese |= shaped[i].japanese;
  }
  return japanese ? letters < kFewestJapanese : !LastInnerBreak(shaped, line);
}

// Such a last line takes the last word or phrase of the line above along, where both still fit and the line above stays
// the longer.
void KeepCompany(const ShapedText& shaped, float limit, std::vector<Line>& lines) {
  for (size_t i = 1; i < lines.size(); ++i) {
    Line& above = lines[i - 1];
    Line& last = lines[i];
    const bool endsParagraph = i + 1 == lines.size() || EndsParagraph(shaped, last);
    if (!endsParagraph || last.width <= 0 || EndsParagraph(shaped, above)) continue;
    // One phrase at a time in Japanese, until the last line holds four characters.
    while (IsRunt(shaped, last)) {
      const std::optional<int> at = LastInnerBreak(shaped, above);
      if (!at) break;
      const Line shorter = Measured(shaped, above.first, *at + 1);
      const Line longer = Measured(shaped, *at + 1, last.end);
      if (longer.width > limit + kTolerance || shorter.width < longer.width) break;
      above = shorter;
      last = longer;
    }
  }
}

}  // namespace

Lines BreakLines(const ShapedText& shaped, float limit, bool evenEnds) {
  Lines result;
  const int count = static_cast<int>(shaped.size());
  for (int first = 0; first < count; first = result.lines.back().end) {
    const Ending next = NextLine(shaped, first, limit);
    result.splitsWord |= next.splitsWord;
    result.lines.push_back(next.line);
  }
  if (limit > 0 && evenEnds) KeepCompany(shaped, limit, result.lines);
  for (const Line& line : result.lines) result.widest = std::max(result.widest, line.width);
  if (shaped.empty() || shaped.back().breakAfter == Break::kRequired) result.lines.push_back({count, count});
  return result;
}

}  // namespace orchard::typography
