/*
 * Turns input into flags in PlayControls, and does not itself move the text or end a mode. While
 * auto is forced, taps and buttons for advancing, skip and auto are ignored.
 */
#include "scenario/controls/advance_input.h"

#include "core/play/play_controls.h"
#include "engine/input/input.h"

namespace orchard {
namespace {

constexpr int kLongPressFrames = 20;

}  // namespace

void AdvanceInput::CheckEnter(bool tapflag) {
  if (PlayControls::forceauto || !(tapflag || input::ButtonDown("Circle"))) return;
  if (PlayControls::skip) {
    PlayControls::skipend = true;
  } else if (!PlayControls::enterbreak) {
    PlayControls::enterkey = true;
  }
}

void AdvanceInput::CheckLongPress() {
  const bool held = (longtapflag && input::Pointer()) || input::Button("Circle");
  // Choices on screen hold the count at 0, so a long press cannot start skip there.
  presstime = held && !PlayControls::select ? presstime + 1 : 0;
}

void AdvanceInput::CheckSkip(bool flag) {
  if (PlayControls::forceauto) return;
  if (PlayControls::enterkey) PlayControls::skipend = true;
  if (flag || input::ButtonDown("Select")) {
    // The old value tells the two cases apart: a press while skip is off turns it on, one while it
    // is on asks for its end.
    PlayControls::skipend = std::exchange(PlayControls::skip, true);
    autoskipscript->AutoSkipShow();
  }
  if (presstime > kLongPressFrames) PlayControls::skip = true;
}

void AdvanceInput::CheckAuto(bool flag) {
  if (PlayControls::forceauto || !(flag || input::ButtonDown("Start"))) return;
  PlayControls::autoend = std::exchange(PlayControls::auto_, true);
  autoskipscript->AutoSkipShow();
}

}  // namespace orchard
