// Breaks shaped text into lines. Lengths are in ems.
#pragma once

#include "engine/text/shaping.h"

namespace orchard::typography {

struct Line {
  int first = 0;
  int end = 0;
  float width = 0;  // without its trailing blanks
};

struct Lines {
  std::vector<Line> lines;  // at least one
  float widest = 0;
  // A word was wider than a line, and was broken where it had to be.
  bool splitsWord = false;
};

// A limit that is not above zero wraps nothing. With `evenEnds`, a paragraph's last line takes a word or a Japanese
// phrase along from the line above rather than stand short and alone, and a Japanese line ends before the phrase that
// a dependent one follows (「聴く｜ことができます」) where it stays a third full.
Lines BreakLines(const ShapedText& shaped, float limit, bool evenEnds = true);

}  // namespace orchard::typography
