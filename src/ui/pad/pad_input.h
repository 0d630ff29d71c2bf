// The pad's direction, and its buttons that decide and cancel.
#pragma once

#include "engine/input/input.h"

namespace orchard {

// The direction buttons win over the axes: right over left, down over up. An axis reads as -1 or 1 in the frame in
// which it leaves the centre.
Vec2 PadDirection();

struct InputFunction {
  static constexpr std::string_view decide = "Circle";
  static constexpr std::string_view cancel = "Cross";

  static bool GetDecideButton() { return input::Button(decide); }
  static bool GetCancelButton() { return input::Button(cancel); }
  static bool GetDecideButtonDown() { return input::ButtonDown(decide); }
  static bool GetCancelButtonDown() { return input::ButtonDown(cancel); }
};

}  // namespace orchard
