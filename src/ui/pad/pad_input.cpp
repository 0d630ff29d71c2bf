/*
 * Merges the direction buttons and the two axes into one vector, asking an axis only when neither
 * of its buttons is held.
 */
#include "ui/pad/pad_input.h"

#include <cmath>

namespace orchard {
namespace {

float Snapped(std::string_view axis) {
  const float tilt = input::Axis(axis);
  // A first tilt of 0.2 reads as 1, later frames as they are. Zero is excluded because `copysign`
  // would turn it into 1.
  return tilt != 0 && input::ButtonDown(axis) ? std::copysign(1.0f, tilt) : tilt;
}

}  // namespace

Vec2 PadDirection() {
  return {input::Button("Dright")  ? 1
          : input::Button("Dleft") ? -1
                                   : Snapped("Horizontal"),
          input::Button("Ddown") ? -1
          : input::Button("Dup") ? 1
                                 : Snapped("Vertical")};
}

}  // namespace orchard
