// Text being edited, with its caret and selection.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace orchard {

// Indices count characters. The selection lies between the anchor and the caret.
class EditBuffer {
 public:
  const std::u32string& Content() const { return text_; }
  int Length() const { return static_cast<int>(text_.size()); }
  int Caret() const { return caret_; }
  int SelectionStart() const { return std::min(caret_, anchor_); }
  int SelectionEnd() const { return std::max(caret_, anchor_); }
  int SelectionLength() const { return SelectionEnd() - SelectionStart(); }
  std::u32string Selection() const { return text_.substr(SelectionStart(), SelectionLength()); }

  void Assign(std::u32string text) {
    text_ = std::move(text);
    MoveCaret(caret_);
  }
  void MoveCaret(int index, bool selecting = false) {
    caret_ = std::clamp(index, 0, Length());
    if (!selecting) anchor_ = caret_;
  }
  void ReplaceSelection(std::u32string_view text) {
    const int start = SelectionStart();
    text_.replace(start, SelectionLength(), text);
    MoveCaret(start + static_cast<int>(text.size()));
  }
  // Removes the selection, or else the character before (-1) or after (1) the caret.
  void Erase(int step) {
    if (SelectionLength() == 0) MoveCaret(caret_ + step, true);
    ReplaceSelection({});
  }

 private:
  std::u32string text_;
  int caret_ = 0;
  int anchor_ = 0;
};

}  // namespace orchard
