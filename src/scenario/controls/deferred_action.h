// What the player asks for while skip runs waits for the next text or choice.
#pragma once

#include <functional>

#include "core/play/play_controls.h"

namespace orchard {

class DeferredAction {
 public:
  // Runs it now unless skip is on. Either way it runs with skip and auto off; a later one replaces one that waits.
  static void SetSkipEndAfterFunction(std::function<void()> func) {
    skipend_afterfunction = std::move(func);
    if (!PlayControls::skip) SkipEndAfterFunction();
  }

  static void SkipEndAfterFunction() {
    if (!IsWaiting()) return;
    PlayControls::StopSkipAndAuto();
    std::exchange(skipend_afterfunction, nullptr)();
  }

  static bool IsWaiting() { return skipend_afterfunction != nullptr; }
  static void Drop() { skipend_afterfunction = nullptr; }

 private:
  static inline std::function<void()> skipend_afterfunction;
};

}  // namespace orchard
