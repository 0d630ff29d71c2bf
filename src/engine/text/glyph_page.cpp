#include "engine/text/glyph_page.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/graphics/texture_storage.h"
#include "engine/text/typeface.h"

namespace orchard::typography {
namespace {

// Clear pixels around each glyph, so that smoothing fades out instead of reaching its neighbour.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;

using Glyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

FT_Library Library() {
  static FT_Library library = nullptr;
  if (!library) FT_Init_FreeType(&library);
  return library;
}

// Null when the font cannot be read or set at that size. Setting a size is work of its own, so it is done only when the
// size changes.
FT_Face FaceOf(Font font, int size) {
  static std::array<FT_Face, kFontCount> faces{};
  static std::array<int, kFontCount> sizes = [] {
    std::array<int, kFontCount> none{};
    none.fill(-1);
    return none;
  }();
  FT_Face& face = faces[static_cast<size_t>(font)];
  int& current = sizes[static_cast<size_t>(font)];
  const std::string_view bytes = TypefaceOf(font).bytes;
  if (!face) FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face);
  if (face && current != size) current = FT_Set_Char_Size(face, 0, size, 72, 72) ? -1 : size;
  return face && current == size ? face : nullptr;
}

void Widen(FT_Glyph& glyph, int radius) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(Library(), &stroker)) return;
  FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

// Null when the font cannot draw it.
Glyph Rasterise(const GlyphKey& key) {
  FT_Face face = FaceOf(key.font, key.size);
  FT_Glyph glyph = nullptr;
  // Light hinting sharpens horizontal strokes and leaves the widths alone.
  const int hinting = key.font == Font::kIcons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
  if (!face || FT_Load_Glyph(face, key.glyph, hinting | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph)) {
    return {nullptr, FT_Done_Glyph};
  }
  if (key.outline > 0) Widen(glyph, key.outline);
  FT_Vector shift{key.shift, 0};
  const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true);
  Glyph result(glyph, FT_Done_Glyph);
  if (failed) result.reset();
  return result;
}

}  // namespace

size_t GlyphKeyHash::operator()(const GlyphKey& key) const {
  size_t hash = static_cast<size_t>(key.font);
  for (const int part : {static_cast<int>(key.glyph), key.size, key.shift, key.outline}) {
    hash = hash * 0x9E3779B97F4A7C15 + static_cast<uint32_t>(part);
  }
  return hash ^ (hash >> 29);
}

GlyphPage::GlyphPage(int side) : side_(side), texture_(std::make_shared<Texture>(Vec2{1, 1} * side)) {
  Texture::Storage& storage = texture_->GetStorage();
  storage.kind = Texture::Storage::Kind::kGlyphs;
  storage.area = {0, 0, side, side};
  storage.coverage.resize(static_cast<size_t>(side) * side);
}

std::optional<GlyphPicture> GlyphPage::Find(const GlyphKey& key) {
  if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
  const Glyph glyph = Rasterise(key);
  const auto* drawn = reinterpret_cast<const FT_BitmapGlyphRec*>(glyph.get());
  if (!drawn || drawn->bitmap.width == 0) return pictures_[key];

  const FT_Bitmap& bitmap = drawn->bitmap;
  const int width = static_cast<int>(bitmap.width) + 2 * kMargin;
  const int height = static_cast<int>(bitmap.rows) + 2 * kMargin;
  Shelf* shelf = ShelfFor(width, height);
  if (!shelf) return std::nullopt;
  const render::Box place{shelf->used, shelf->bottom, shelf->used + width, shelf->bottom + height};
  shelf->used += width;

  Texture::Storage& storage = texture_->GetStorage();
  for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
    const size_t start = static_cast<size_t>(place.top - kMargin - 1 - row) * side_ + place.left + kMargin;
    std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, bitmap.width,
                &storage.coverage[start]);
  }
  storage.stale = storage.stale.Union(place);
  const int left = drawn->left - kMargin;
  const int top = drawn->top + kMargin;
  return pictures_[key] = {render::Box{left, top - height, left + width, top}.ToRect(),
                           {place.ToRect().min / side_, place.ToRect().max / side_}};
}

GlyphPage::Shelf* GlyphPage::ShelfFor(int width, int height) {
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= side_) return &shelf;
  }
  const int bottom = shelves_.empty() ? 0 : shelves_.back().bottom + shelves_.back().height;
  if (bottom + height > side_ || width > side_) return nullptr;
  return &shelves_.emplace_back(Shelf{bottom, height});
}

}  // namespace orchard::typography
