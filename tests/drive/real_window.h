// Opens a real window on the video driver that needs no desktop, for tests of what a window does.
#pragma once

#include <cstdlib>

#include "engine/graphics/display.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define ORCHARD_CHECKS_LEAKS 1
#endif
#endif

namespace orchard {

// The driver's libraries keep what they allocate for a window until they are unloaded, and the leak checker, which
// runs after that, reports it; those allocations are not the game's to free.
inline std::optional<std::string> OpenRealWindow(const display::Options& options) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
#ifdef ORCHARD_CHECKS_LEAKS
  const __lsan::ScopedDisabler driverAllocations;
#endif
  return display::Open(options);
}

}  // namespace orchard
