/*
 * Passes presses and releases on to whichever callbacks are set, the title's before the story's.
 */
#include "ui/buttons/button_tap_event.h"

#include "engine/input/input.h"

namespace orchard {

void ButtonTapEvent::OnPointerDown(const PointerEvent&) {
  PushStart();
  // The flag goes up before checkEnter, which therefore comes when the press already counts as
  // held.
  if (setLongTapFlag) setLongTapFlag(true);
  if (checkEnter) checkEnter();
}

void ButtonTapEvent::OnPointerUp(const PointerEvent&) {
  if (setLongTapFlag) setLongTapFlag(false);
}

// A mouse that only hovers is no finger.
void ButtonTapEvent::OnPointerEnter(const PointerEvent&) {
  if (input::Pointer() && !input::PointerDown()) PushStart();
}

void ButtonTapEvent::PushStart() {
  if (titlePushStart) titlePushStart();
  if (titlePushStart2) titlePushStart2();
}

}  // namespace orchard
