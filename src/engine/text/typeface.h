// The font files, each mapped into memory on first use.
#pragma once

#include <string_view>

#include "engine/text/font.h"

struct hb_font_t;

namespace orchard::typography {

struct Typeface {
  // Empty, with one log line, when the file is missing.
  std::string_view bytes;
  hb_font_t* shaper = nullptr;
  float unitsPerEm = 1;
  // In ems: how far the middle of a line lies above the baseline.
  float middle = 0;

  bool Has(char32_t character) const;
};

constexpr size_t kFontCount = 4;

const Typeface& TypefaceOf(Font font);

}  // namespace orchard::typography
