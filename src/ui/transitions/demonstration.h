// The slow sweep with which the transitions show themselves off.
#pragma once

#include <functional>

#include "engine/routine/routine.h"

namespace orchard {

// After a pause, hands `show` a growing range in each frame, and keeps `range` one step ahead of it.
inline Routine<> DemonstrateRange(float* range, std::function<void(float)> show) {
  constexpr float kPauseSeconds = 3;
  constexpr float kStep = 0.03f;
  co_await Seconds(kPauseSeconds);
  for (*range = 0;; co_await NextFrame()) {
    show(*range);
    *range += kStep;
    if (*range > 1) break;
  }
}

}  // namespace orchard
