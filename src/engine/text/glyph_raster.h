// Glyphs rasterised by the font library, on any thread.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace orchard::typography {

// Sizes are in 64ths of a pixel.
struct GlyphKey {
  Font font;
  uint32_t glyph;
  int size;
  int shift = 0;  // to the right, less than a pixel
  int outline = 0;

  friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

struct GlyphKeyHash {
  size_t operator()(const GlyphKey& key) const;
};

// Empty when the font cannot draw it.
struct DrawnGlyph {
  int left = 0;  // from the origin to the first column
  int top = 0;   // from the baseline up to the first row
  int width = 0;
  int rows = 0;
  std::vector<uint8_t> coverage;  // one byte a pixel, top row first
};

// Draws the glyph from the font's bytes. Any thread may call it; one at a time does, since every thread shares one set
// of faces: a set for each worker would cost memory for no gain, glyphs being small jobs.
DrawnGlyph Rasterise(const GlyphKey& key, std::string_view font);

}  // namespace orchard::typography
