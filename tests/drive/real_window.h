// Opens a real window on the video driver that needs no desktop, for tests of what a window does.
#pragma once

#include <SDL2/SDL_video.h>

#include <cstdlib>

#include "engine/graphics/display.h"
#include "engine/graphics/window_placement.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define ORCHARD_CHECKS_LEAKS 1
#endif
#endif

namespace orchard {

// The driver's libraries keep what they allocate for a window, and for each new size of it, until they are unloaded,
// and the leak checker, which runs after that, reports it; those allocations are not the game's to free.
#ifdef ORCHARD_CHECKS_LEAKS
using DriverAllocations = __lsan::ScopedDisabler;
#else
struct DriverAllocations {
  DriverAllocations() {}  // a guard in name only, where no leaks are checked
};
#endif

inline std::optional<std::string> OpenRealWindow(const display::Options& options) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const DriverAllocations driverAllocations;
  return display::Open(options);
}

// What a window of `size` becomes on the desktop of that driver, which may be smaller.
inline Vec2 SizeOnDesktop(Vec2 size) {
  SDL_Rect usable{0, 0, 0, 0};
  SDL_GetDisplayUsableBounds(0, &usable);
  const Vec2 corner{static_cast<float>(usable.x), static_cast<float>(usable.y)};
  return render::FittingSize(
      size, {.usable = {corner, corner + Vec2{static_cast<float>(usable.w), static_cast<float>(usable.h)}}});
}

}  // namespace orchard
