/*
 * Selects a control at the start and watches in the fixed update for a lost focus. Enabling sets
 * `changefocus_`, which makes the next fixed update select again even if something else has the
 * focus.
 */
#include "ui/pad/start_focus.h"

#include "engine/routine/waits.h"
#include "engine/toolkit/focus.h"

namespace orchard {

void SetFocusButton::OnEnable() {
  changefocus_ = true;
  focus_ = startfocus;
}

void SetFocusButton::OnStart() {
  focus_ = startfocus;
  if (focus_) focus_->Select();
  if (delay_second != 0) Start(RestoreLater());
}

void SetFocusButton::OnFixedUpdate() {
  if (changefocus_ || !focus::Current()) Restore();
}

void SetFocusButton::Restore() {
  if (focus_) focus_->Select();
  changefocus_ = false;
}

Routine<> SetFocusButton::RestoreLater() {
  co_await Seconds(delay_second);
  // Clearing the focus first makes the button be selected afresh, even if it has the focus
  // already.
  focus::Select(nullptr);
  Restore();
}

void EXTRA::OnStart() {
  // Taking the index clears it, so one return is used once.
  const int index = std::exchange(returnfocus, -1);
  if (index >= 0 && index < std::ssize(returnFocusButtons)) returnFocusButtons[index]->Select();
}

}  // namespace orchard
