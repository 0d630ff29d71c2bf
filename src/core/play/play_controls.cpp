/*
 * Counts waits down frame by frame until a switch hurries them, and clears the switches when skip,
 * auto or a screen ends.
 */
#include "core/play/play_controls.h"

#include <algorithm>

#include "engine/base/frame_time.h"

namespace orchard {

Routine<> PlayControls::Wait(int time) {
  while (time > 0 && !Hurried()) {
    // At a rate of 60 a step is 16, so 100 ms takes 6 frames; the floor of 1 keeps rates above
    // 1000 counting down.
    time -= std::max(1, 1000 / frame::targetRate);
    if (time > 0) co_await NextFrame();
  }
}

void PlayControls::StopSkip() {
  skip = false;
  skipend = true;
}

void PlayControls::StopAuto() {
  auto_ = false;
  autoend = true;
}

void PlayControls::StopSkipAndAuto() {
  StopSkip();
  StopAuto();
}

void PlayControls::ResetForScreen() {
  enterkey = skip = auto_ = select = universal = config = skipToPoint = false;
  skipend = autoend = enterbreak = caninput = inputDisable = false;
  textType = TextType::kNormal;
}

}  // namespace orchard
