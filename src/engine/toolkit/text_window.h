// The part of a longer text that fits a label: some of its lines, or a stretch of its only line.
#pragma once

#include "engine/text/text.h"

namespace orchard {

// Indices count the characters of the whole text; points lie in the label's own space.
class TextWindow {
 public:
  // Puts into the label the part around `caret`, scrolling no further than it must.
  void Show(Text& label, std::u32string text, int caret, bool multiLine);

  // A point beyond an edge gives a character just out of sight there, so that dragging scrolls.
  int IndexAt(const Text& label, Vec2 point) const;
  Rect CaretRect(const Text& label, int index) const;
  // One rectangle for each shown line that the characters `from` up to `to` touch.
  std::vector<Rect> Cover(const Text& label, int from, int to) const;

  int LineStart(int index) const { return lineStarts_[LineOf(index)]; }
  int LineEnd(int index) const;
  // The same column, that many lines down.
  int LinesAway(int index, int lines) const;
  int LinesInSight() const { return linesInSight_; }

 private:
  void Measure(Text& label, bool multiLine);
  void ScrollLines(int caret);
  void ScrollCharacters(int caret);
  int Length() const { return static_cast<int>(text_.size()); }
  int LineCount() const { return static_cast<int>(lineStarts_.size()); }
  int LineOf(int index) const;

  std::u32string text_;
  Vec2 size_{-1, -1};
  std::vector<int> lineStarts_{0};
  // On a single line, where each character begins and the last one ends.
  std::vector<float> edges_;
  int linesInSight_ = 1;
  int caret_ = -1;
  int first_ = 0;
  int end_ = 0;
};

}  // namespace orchard
