// A gauge made by sliding a mask off its fill images, which stay where they are.
#pragma once

#include "engine/toolkit/slider.h"

namespace orchard {

// Sits on the mask.
class GaugeMaskScript : public Component {
 public:
  // The vertical ones read as if y pointed down: `TopToBottom` keeps the lower part.
  enum class Type { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

  // From 0 (empty) to 1 (full); it is not capped.
  float value = 1;
  Type type = Type::LeftToRight;
  // When set, `value` follows it.
  Handle<Slider> slider;
  // The fill images inside the mask.
  std::vector<Handle<Object>> targets;

 private:
  void OnLateUpdate() override;
};

}  // namespace orchard
