// How the window is opened.
#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"

namespace orchard::display {

struct Options {
  std::string title;
  // In pixels; as large as fits the desktop when absent.
  std::optional<Vec2> size;
  // No window: a graphics context is made only when the first picture is asked for.
  bool offscreen = false;
};

}  // namespace orchard::display
