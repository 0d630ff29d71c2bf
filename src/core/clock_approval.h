// Whether the device's clock may be trusted. `ApplicationManager` decides; the counters ask.
#pragma once

namespace orchard {

struct ClockApproval {
  // The server has confirmed the clock since the application last came to the foreground.
  static inline bool isCheckOK = false;
};

}  // namespace orchard
