#include "engine/text/lines.h"

#include <algorithm>

namespace orchard::typography {
namespace {

// Text that was given exactly its preferred width must not wrap over a rounding error.
constexpr float kTolerance = 0.002f;
// A Japanese comma, full stop or closing quote may stand past the end of a line as wide as a paragraph's.
constexpr float kParagraphWidth = 12;
// A line breaks before the phrase that a dependent one follows where it then stays at least this full.
constexpr float kFullEnough = 1.0f / 3;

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

// With `choosy`, a line rather ends before the phrase that a dependent phrase follows.
Ending NextLine(const ShapedText& shaped, int first, float limit, bool choosy) {
  Line line{first, first};
  std::optional<Line> lastBreak;
  // The last break where the next line does not open on a dependent phrase.
  std::optional<Line> lastFreeBreak;
  // Between two characters of a phrase, after the last break between phrases.
  std::optional<Line> inPhrase;
  float pen = 0;
  for (int i = first; i < std::ssize(shaped); ++i) {
    const ShapedCharacter& character = shaped[i];
    pen += character.advance;
    if (!character.blank) {
      if (limit > 0 && pen > limit + kTolerance && i > first && character.advance > 0) {
        const bool prose = limit >= kParagraphWidth;
        // Also where a line break or a blank follows, after which the line ends anyway.
        const bool mayEnd =
            i + 1 == std::ssize(shaped) || character.breakAfter == Break::kAllowed || shaped[i + 1].blank;
        if (prose && character.hangs && mayEnd && pen - character.advance <= limit + kTolerance) {
          // Along with the blanks and the line break after it.
          for (line.end = i + 1; line.end < std::ssize(shaped) && shaped[line.end].blank;) {
            if (shaped[line.end++].breakAfter == Break::kRequired) break;
          }
          return {line};
        }
        // A phrase wider than a whole line is broken anyway, so it begins on this line rather than leave it short.
        if (lastBreak && !(inPhrase && WiderThanALine(shaped, lastBreak->end, limit))) {
          const bool freeFits = choosy && lastFreeBreak && lastFreeBreak->width + kTolerance >= kFullEnough * limit;
          return {freeFits ? *lastFreeBreak : *lastBreak};
        }
        // A word or phrase wider than the line.
        return {inPhrase.value_or(line), true};
      }
      line.width = pen;
    }
    line.end = i + 1;
    if (character.breakAfter == Break::kRequired) break;
    if (character.breakAfter == Break::kAllowed) {
      lastBreak = line;
      if (!character.leadsToDependent) lastFreeBreak = line;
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

// The last place before the line's own end where it may break, not counting blanks at its end nor a break before a
// dependent phrase; a line that ends inside a phrase may also end sooner inside it.
std::optional<int> LastInnerBreak(const ShapedText& shaped, const Line& line) {
  int last = line.end - 1;
  while (last > line.first && shaped[last].blank) --last;
  const bool insidePhrase = shaped[last].breakAfter == Break::kInWord;
  for (int i = last - 1; i >= line.first; --i) {
    const bool free = shaped[i].breakAfter == Break::kAllowed && !shaped[i].leadsToDependent;
    if (free || (insidePhrase && shaped[i].breakAfter == Break::kInWord)) return i;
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
    const Ending next = NextLine(shaped, first, limit, evenEnds);
    result.splitsWord |= next.splitsWord;
    result.lines.push_back(next.line);
  }
  if (limit > 0 && evenEnds) KeepCompany(shaped, limit, result.lines);
  for (const Line& line : result.lines) result.widest = std::max(result.widest, line.width);
  if (shaped.empty() || shaped.back().breakAfter == Break::kRequired) result.lines.push_back({count, count});
  return result;
}

}  // namespace orchard::typography
