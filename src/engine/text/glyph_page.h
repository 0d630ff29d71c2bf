// A texture that glyphs are rasterised into as they are needed.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/graphics/texture.h"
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

struct GlyphPicture {
  Rect pixels;  // from the glyph's origin
  Rect uv;
};

// A full page is never changed or cleared: it lives on while labels use it, and a new one takes over.
class GlyphPage {
 public:
  static constexpr int kUsualSide = 1024;
  static constexpr int kLargestSide = 4096;

  explicit GlyphPage(int side);

  // Absent when there is no room left.
  std::optional<GlyphPicture> Find(const GlyphKey& key);
  const TexturePtr& GetTexture() const { return texture_; }

 private:
  struct Shelf {
    int bottom;
    int height;
    int used = 0;
  };

  Shelf* ShelfFor(int width, int height);

  int side_;
  TexturePtr texture_;
  std::vector<Shelf> shelves_;
  std::unordered_map<GlyphKey, GlyphPicture, GlyphKeyHash> pictures_;
};

}  // namespace orchard::typography
