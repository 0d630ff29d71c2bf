// The editor for scripts: a multi-line field whose scroll bar and wheel move the caret by whole lines.
#pragma once

#include "engine/toolkit/input_field.h"
#include "engine/toolkit/slider.h"

namespace orchard {

// Its bar is the child "Scrollbar". A click into the resting field resumes where the caret was left. The wheel moves
// the field under the pointer, whichever has the keys.
class InputFieldCustom : public InputField, public WheelListener {
 public:
  InputFieldCustom() { multiLine = true; }

  // Where each line starts, and then where the text ends; empty before the first rebuild.
  const std::vector<int>& ScrollList() const { return scrollList_; }
  // Rebuilds that list, and ends every line that has a line break with one line feed.
  void ScrollListUpdate();
  // The same, once the text has stopped changing; for `onChanged`.
  void ScrollListPreUpdate();
  // Follows the bar; for its `onChanged`.
  void ScrollUpdate();
  // 1 is the top.
  void SetScrollBarValue(float value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  void OnDeselect() override;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  Routine<> RebuildWhenSettled();
  ScrollBar* Bar() const;
  float ScrollableLines() const;
  int LineBeforeCaret() const;
  // A line up for a positive turn, else a line down.
  void MoveByLine(float turn);
  void MoveBarToCaret();

  std::vector<int> scrollList_;
  // The lines that the label showed at the last rebuild.
  int scrolldiff_ = 0;
  // Counts the changes while a rebuild is pending.
  int pendingChanges_ = 0;
  int rememberedCaret_ = 0;
  // The line that the bar shows.
  int nowIndex_ = 0;
  bool resumeAtRemembered_ = false;
  bool scrolled_ = false;
  bool movingBar_ = false;
};

}  // namespace orchard
