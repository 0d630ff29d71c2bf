/*
 * Keeps a table of line starts and uses it to tie the caret, the scroll bar and the wheel
 * together. Text changes are counted by ScrollListPreUpdate, and a routine rebuilds the table once
 * they stop. Moving the bar sets the caret through ScrollUpdate; moving the caret sets the bar
 * through MoveBarToCaret, with movingBar_ keeping the second from setting off the first.
 */
#include "ui/fields/input_field_custom.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/routine/waits.h"

namespace orchard {
namespace {

// With more lines than this in sight, the text is taken to fill the field.
constexpr int kLinesOfAFullField = 22;

}  // namespace

ScrollBar* InputFieldCustom::Bar() const {
  const Object* bar = Owner().Find("Scrollbar");
  return bar ? bar->Get<ScrollBar>() : nullptr;
}

float InputFieldCustom::ScrollableLines() const {
  // At least 1, since callers divide by it. A table of 101 entries with 20 lines in sight gives
  // 81.
  return static_cast<float>(std::max(1, static_cast<int>(scrollList_.size()) - scrolldiff_));
}

void InputFieldCustom::SetScrollBarValue(float value) {
  if (ScrollBar* bar = Bar()) bar->SetValue(value);
}

// Offsets count characters, not bytes. "ab\ncd" gives 0, 3, 6, and dropping the added line feed
// turns the last entry into 5, the end of the text.
void InputFieldCustom::ScrollListUpdate() {
  std::string text;
  scrollList_ = {0};
  for (const std::string& line : SplitLines(Value())) {
    text += line + '\n';
    scrollList_.push_back(scrollList_.back() + CharacterCount(line) + 1);
  }
  // A last line that was typed without a line break gains none.
  if (!text.empty() && !Value().ends_with('\n') && !Value().ends_with('\r')) {
    text.pop_back();
    --scrollList_.back();
  }
  if (text != Value()) SetValue(std::move(text));
  scrolldiff_ = label ? static_cast<int>(SplitLines(label->text).size()) : 0;
  if (ScrollBar* bar = Bar(); bar && scrolldiff_ > kLinesOfAFullField) bar->handleSize = 1 / ScrollableLines();
}

void InputFieldCustom::ScrollListPreUpdate() {
  // Only the first change starts the routine; later ones just raise the count that it watches.
  if (pendingChanges_++ == 0 && IsRunning()) Start(RebuildWhenSettled());
}

// A rebuild that was asked for while the field was hidden, or cut short by hiding it, runs now.
void InputFieldCustom::OnEnable() {
  if (pendingChanges_ > 0) Start(RebuildWhenSettled());
}

Routine<> InputFieldCustom::RebuildWhenSettled() {
  // Goes on until a frame passes without a new change: a count of 1 waits once, then ends if it is
  // still 1.
  for (int noted = 0; std::exchange(noted, pendingChanges_) != pendingChanges_;) co_await NextFrame();
  co_await NextFrame();
  ScrollListUpdate();
  // Read after the rebuild, so changes reported during it count as covered. A later one differs
  // from this number and starts another round.
  const int covered = pendingChanges_;
  co_await NextFrame();
  if (std::exchange(pendingChanges_, 0) != covered) ScrollListPreUpdate();
}

void InputFieldCustom::ScrollUpdate() {
  const ScrollBar* bar = Bar();
  if (movingBar_ || scrollList_.empty() || !bar) return;
  // The bar's 1 is the first entry and 0 the last: with five entries, 0.5 picks index 2.
  SetCaret(scrollList_[static_cast<size_t>(static_cast<double>(scrollList_.size() - 1) * (1.0 - bar->Value()))]);
  rememberedCaret_ = Caret();
  RefreshLabel();
  scrolled_ = true;
}

void InputFieldCustom::OnPointerDown(const PointerEvent& event) {
  resumeAtRemembered_ = !IsEditing();
  InputField::OnPointerDown(event);
}

void InputFieldCustom::OnDeselect() {
  rememberedCaret_ = Caret();
  InputField::OnDeselect();
}

// The last line that starts before the caret; -1 at the very start.
int InputFieldCustom::LineBeforeCaret() const {
  return static_cast<int>(std::ranges::lower_bound(scrollList_, Caret()) - scrollList_.begin()) - 1;
}

void InputFieldCustom::MoveByLine(float turn) {
  if (const int line = LineBeforeCaret(); turn > 0 && line >= 0) SetCaret(scrollList_[line]);
  if (const auto next = std::ranges::upper_bound(scrollList_, Caret()); turn < 0 && next != scrollList_.end()) {
    SetCaret(*next);
  }
}

void InputFieldCustom::OnWheel(const PointerEvent& event) {
  if (event.wheel == 0 || scrollList_.empty()) return;
  MoveByLine(event.wheel);
  MoveBarToCaret();
  rememberedCaret_ = Caret();
  if (!IsEditing()) RefreshLabel();
}

void InputFieldCustom::MoveBarToCaret() {
  const int line = LineBeforeCaret();
  // Leaves the bar alone while the caret stays in the same line.
  if (line < 0 || std::exchange(nowIndex_, line) == line) return;
  movingBar_ = true;
  SetScrollBarValue(1 - static_cast<float>(line) / ScrollableLines());
  movingBar_ = false;
}

void InputFieldCustom::OnLateUpdate() {
  // Puts the caret back after the click has been handled. Each flag is cleared as it is read, so
  // it acts once.
  if (std::exchange(resumeAtRemembered_, false)) SetCaret(rememberedCaret_);
  if (std::exchange(scrolled_, false)) {
    EndEditing();
  } else if (IsEditing()) {
    MoveBarToCaret();
    rememberedCaret_ = Caret();
  }
  InputField::OnLateUpdate();
}

}  // namespace orchard
