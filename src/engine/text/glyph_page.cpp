/*
 * Packs glyphs into one square coverage texture, in rows called shelves, and remembers where each
 * one lies. Want starts the drawing of glyphs the page lacks; Find later takes each drawing,
 * reserves room on a shelf and copies it in. Nothing here gives room back.
 */
#include "engine/text/glyph_page.h"

#include <algorithm>
#include <cstddef>

#include "engine/graphics/texture_storage.h"

namespace orchard::typography {
namespace {

// Clear pixels around each glyph, so that smoothing fades out instead of reaching its neighbour.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;

}  // namespace

GlyphPage::GlyphPage(int side) : side_(side), texture_(std::make_shared<Texture>(Vec2{1, 1} * side)) {
  Texture::Storage& storage = texture_->GetStorage();
  storage.kind = Texture::Storage::Kind::kGlyphs;
  storage.area = {0, 0, side, side};
  storage.coverage.resize(static_cast<size_t>(side) * side);
}

void GlyphPage::Want(std::span<const GlyphKey> keys) const {
  std::vector<GlyphKey> lacking;
  for (const GlyphKey& key : keys) {
    if (!pictures_.contains(key)) lacking.push_back(key);
  }
  if (!lacking.empty()) StartDrawing(lacking);
}

// Nullopt means that the page has no room for the glyph. A picture with `drawing` set means that a
// worker is still on it; it is not stored, so a later call asks again.
std::optional<GlyphPicture> GlyphPage::Find(const GlyphKey& key) {
  if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
  const std::optional<DrawnGlyph> glyph = TakeDrawn(key);
  if (!glyph) return GlyphPicture{.drawing = true};
  // A glyph without pixels gets an empty picture and no room, and is remembered so that it isn't
  // drawn again.
  if (glyph->width == 0) return pictures_[key];

  const int width = glyph->width + 2 * kMargin;
  const int height = glyph->rows + 2 * kMargin;
  Shelf* shelf = ShelfFor(width, height);
  if (!shelf) return std::nullopt;
  const render::Box place{shelf->used, shelf->bottom, shelf->used + width, shelf->bottom + height};
  shelf->used += width;

  Texture::Storage& storage = texture_->GetStorage();
  for (int row = 0; row < glyph->rows; ++row) {
    // Glyph rows run from the top down, texture rows from the bottom up. With 10 rows placed from
    // 0 to 12, row 0 goes to texture row 10 and row 9 to row 1, which leaves rows 0 and 11 clear.
    const size_t start = static_cast<size_t>(place.top - kMargin - 1 - row) * side_ + place.left + kMargin;
    std::copy_n(&glyph->coverage[static_cast<size_t>(row) * glyph->width], glyph->width, &storage.coverage[start]);
  }
  storage.stale = storage.stale.Union(place);
  const int left = glyph->left - kMargin;
  const int top = glyph->top + kMargin;
  // The first box includes the margin, to match the area in the texture; the second is that area
  // as fractions of the page's side.
  return pictures_[key] = {render::Box{left, top - height, left + width, top}.ToRect(),
                           {place.ToRect().min / side_, place.ToRect().max / side_}};
}

GlyphPage::Shelf* GlyphPage::ShelfFor(int width, int height) {
  // Rounded up to a multiple of the step, 13 to 16 for instance, so that glyphs of similar height
  // share a shelf.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= side_) return &shelf;
  }
  const int bottom = shelves_.empty() ? 0 : shelves_.back().bottom + shelves_.back().height;
  if (bottom + height > side_ || width > side_) return nullptr;
  return &shelves_.emplace_back(Shelf{bottom, height});
}

}  // namespace orchard::typography
