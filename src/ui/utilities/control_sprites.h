// The plain shapes that the toolkit's controls are drawn with: no atlas holds them, and no image takes their size.
#pragma once

#include <algorithm>
#include <string_view>

namespace orchard {

inline bool IsControlSprite(std::string_view name) {
  constexpr std::string_view kNames[] = {
      "alphaOnly", "Background", "Checkmark", "DropdownArrow", "InputFieldBackground", "Knob", "UIMask", "UISprite"};
  return std::ranges::find(kNames, name) != std::end(kNames);
}

}  // namespace orchard
