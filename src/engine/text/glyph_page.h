// A texture that glyphs are rasterised into as they are needed.
#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/text/glyph_drawing.h"

namespace orchard::typography {

struct GlyphPicture {
  Rect pixels;  // from the glyph's origin
  Rect uv;
  bool drawing = false;  // nothing yet: a worker is still drawing it, and the frame is held for it
};

// A full page is never changed or cleared: it lives on while labels use it, and a new one takes over.
class GlyphPage {
 public:
  static constexpr int kUsualSide = 1024;
  static constexpr int kLargestSide = 4096;

  explicit GlyphPage(int side);

  // Starts drawing those that the page lacks, all in one job.
  void Want(std::span<const GlyphKey> keys) const;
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
