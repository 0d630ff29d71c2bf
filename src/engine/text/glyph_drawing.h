// Glyphs are drawn by the picture decoding workers, so that the first showing of a label costs its frame only the
// placing of them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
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

// Starts one job for those of `keys` that are neither drawn nor under way.
void StartDrawing(std::span<const GlyphKey> keys);

// Takes the glyph, drawing it first when nothing has begun it. While a worker is still on it, a frame that may be held
// is held for it and nothing is returned; otherwise this waits.
std::optional<DrawnGlyph> TakeDrawn(const GlyphKey& key);

}  // namespace orchard::typography
