#include "engine/text/glyph_raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/text/typeface.h"

namespace orchard::typography {
namespace {

using Glyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

// Guards the library and the faces, which every thread shares.
std::mutex freeType;

FT_Library Library() {
  static FT_Library library = nullptr;
  if (!library) FT_Init_FreeType(&library);
  return library;
}

// Null when the font cannot be read or set at that size. Setting a size is work of its own, so it is done only when the
// size changes.
FT_Face FaceOf(Font font, std::string_view bytes, int size) {
  static std::array<FT_Face, kFontCount> faces{};
  static std::array<int, kFontCount> sizes = [] {
    std::array<int, kFontCount> none{};
    none.fill(-1);
    return none;
  }();
  // A font that cannot be read is tried once; the launch has logged it as missing.
  static std::array<bool, kFontCount> tried{};
  FT_Face& face = faces[static_cast<size_t>(font)];
  int& current = sizes[static_cast<size_t>(font)];
  if (!face && !std::exchange(tried[static_cast<size_t>(font)], true)) {
    FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face);
  }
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

}  // namespace

DrawnGlyph Rasterise(const GlyphKey& key, std::string_view font) {
  const std::lock_guard lock(freeType);
  FT_Face face = FaceOf(key.font, font, key.size);
  FT_Glyph outline = nullptr;
  // Light hinting sharpens horizontal strokes and leaves the widths alone.
  const int hinting = key.font == Font::kIcons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
  if (!face || FT_Load_Glyph(face, key.glyph, hinting | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &outline)) {
    return {};
  }
  if (key.outline > 0) Widen(outline, key.outline);
  FT_Vector shift{key.shift, 0};
  const bool failed = FT_Glyph_To_Bitmap(&outline, FT_RENDER_MODE_NORMAL, &shift, true);
  const Glyph glyph(outline, FT_Done_Glyph);
  const auto* drawn = reinterpret_cast<const FT_BitmapGlyphRec*>(glyph.get());
  if (failed || drawn->bitmap.width == 0) return {};
  const FT_Bitmap& bitmap = drawn->bitmap;
  DrawnGlyph result{drawn->left, drawn->top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
  result.coverage.resize(static_cast<size_t>(result.width) * result.rows);
  for (int row = 0; row < result.rows; ++row) {
    std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, result.width,
                &result.coverage[static_cast<size_t>(row) * result.width]);
  }
  return result;
}

size_t GlyphKeyHash::operator()(const GlyphKey& key) const {
  size_t hash = static_cast<size_t>(key.font);
  for (const int part : {static_cast<int>(key.glyph), key.size, key.shift, key.outline}) {
    hash = hash * 0x9E3779B97F4A7C15 + static_cast<uint32_t>(part);
  }
  return hash ^ (hash >> 29);
}

}  // namespace orchard::typography
