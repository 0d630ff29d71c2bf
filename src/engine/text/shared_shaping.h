// Shaped text that labels share: screens show the same words again and again, and a screen shown again shows its own.
#pragma once

#include <memory>

#include "engine/text/shaping.h"

namespace orchard::typography {

struct Shaping {
  ShapedText shaped;
  float unwrappedWidth = 0;  // in ems
};

// The shaping of texts seen lately is kept, as far as a small budget of characters allows.
std::shared_ptr<const Shaping> SharedShape(const std::string& text, Font font, bool markup);

}  // namespace orchard::typography
