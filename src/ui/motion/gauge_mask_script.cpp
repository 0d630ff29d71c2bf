/*
 * Moves the mask by the missing part of its length and the targets by the opposite amount, so that
 * the two shifts cancel out for the images.
 */
#include "ui/motion/gauge_mask_script.h"

namespace orchard {

void GaugeMaskScript::OnLateUpdate() {
  if (slider) value = slider->Value();
  const int axis = type == Type::TopToBottom || type == Type::BottomToTop;
  // With a value of 0.25 and a width of 200, 150 is missing: `LeftToRight` puts the mask at -150
  // and the targets at 150.
  const float missing = (1 - value) * Owner().ActualSize()[axis];
  Vec2 shift;
  shift[axis] = type == Type::LeftToRight || type == Type::TopToBottom ? missing : -missing;
  Owner().position = -shift;
  for (const auto& target : targets) {
    if (target) target->position = shift;
  }
}

}  // namespace orchard
