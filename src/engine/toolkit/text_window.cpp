/*
 * Measures the whole text in the label, then leaves just the visible stretch there. Show
 * remeasures when the text or the label's size changes, scrolls when the caret moves, and
 * otherwise does nothing. The range from `first_` to `end_` links the two index spaces: queries to
 * the label subtract or add `first_`. They rely on a preceding Show with the same label.
 */
#include "engine/toolkit/text_window.h"

#include <algorithm>

#include "engine/base/unicode.h"

namespace orchard {

void TextWindow::Show(Text& label, std::u32string text, int caret, bool multiLine) {
  const Vec2 size = label.Owner().ActualSize();
  if (text != text_ || size != size_) {
    text_ = std::move(text);
    size_ = size;
    Measure(label, multiLine);
  } else if (caret == caret_) {
    return;
  }
  caret_ = caret;
  multiLine ? ScrollLines(caret) : ScrollCharacters(caret);
  label.text = ToUtf8(std::u32string_view(text_).substr(first_, end_ - first_));
}

void TextWindow::Measure(Text& label, bool multiLine) {
  label.text = ToUtf8(text_);
  label.wrap = multiLine;
  label.evenEnds = false;
  label.minFontSize = 0;
  lineStarts_ = multiLine ? label.LineStarts() : std::vector<int>();
  // There is at least one line, even for empty text, so lookups in `lineStarts_` have an entry to
  // find.
  if (lineStarts_.empty()) lineStarts_ = {0};
  linesInSight_ = multiLine ? std::max(1, static_cast<int>(size_.y / label.LineHeight())) : 1;
  // Stays empty for multi-line text, which is how IndexAt tells the two modes apart.
  edges_.clear();
  for (int index = 0; !multiLine && index <= Length(); ++index) edges_.push_back(label.CaretRect(index).min.x);
}

void TextWindow::ScrollLines(int caret) {
  const int caretLine = LineOf(caret);
  int top = std::clamp(LineOf(first_), caretLine - linesInSight_ + 1, caretLine);
  top = std::max(0, std::min(top, LineCount() - linesInSight_));
  first_ = lineStarts_[top];
  const int below = top + linesInSight_;
  // A closing line break is left out, or the label would show an empty line after it; a wrapped
  // line has none to drop.
  end_ = below < LineCount() ? lineStarts_[below] - (text_[lineStarts_[below] - 1] == U'\n') : Length();
}

void TextWindow::ScrollCharacters(int caret) {
  const auto fits = [&](int from, int to) { return edges_[to] - edges_[from] <= size_.x; };
  // Three moves: back to a caret before the window, forward until the caret fits, then back again
  // while the whole rest still fits, so that no room is wasted after deletions.
  first_ = std::min(first_, caret);
  while (first_ < caret && !fits(first_, caret)) ++first_;
  while (first_ > 0 && fits(first_ - 1, Length())) --first_;
  end_ = caret;
  while (end_ < Length() && fits(first_, end_ + 1)) ++end_;
}

int TextWindow::LineOf(int index) const {
  return std::max(0, static_cast<int>(std::ranges::upper_bound(lineStarts_, index) - lineStarts_.begin()) - 1);
}

int TextWindow::LineEnd(int index) const {
  const int next = LineOf(index) + 1;
  return next < LineCount() ? lineStarts_[next] - 1 : Length();
}

int TextWindow::LinesAway(int index, int lines) const {
  const int line = LineOf(index) + lines;
  if (line < 0) return 0;
  if (line >= LineCount()) return Length();
  // A shorter line takes the caret at its end.
  return std::min(lineStarts_[line] + index - LineStart(index), LineEnd(lineStarts_[line]));
}

int TextWindow::IndexAt(const Text& label, Vec2 point) const {
  const Rect view = label.Owner().LocalRect();
  const bool multiLine = edges_.empty();
  if (first_ > 0 && (multiLine ? point.y > view.max.y : point.x < view.min.x)) return first_ - 1;
  if (end_ < Length() && (multiLine ? point.y < view.min.y : point.x > view.max.x)) return end_ + 1;
  return first_ + label.IndexAt(point);
}

Rect TextWindow::CaretRect(const Text& label, int index) const {
  return label.CaretRect(std::clamp(index, first_, end_) - first_);
}

std::vector<Rect> TextWindow::Cover(const Text& label, int from, int to) const {
  std::vector<Rect> rects;
  to = std::min(to, end_);
  for (from = std::max(from, first_); from < to; from = LineEnd(from) + 1) {
    Rect rect = CaretRect(label, from);
    const int lineEnd = LineEnd(from);
    // A line that the range runs past is covered to the label's right edge.
    rect.max.x = to <= lineEnd ? CaretRect(label, to).max.x : label.Owner().LocalRect().max.x;
    rects.push_back(rect);
  }
  return rects;
}

}  // namespace orchard
