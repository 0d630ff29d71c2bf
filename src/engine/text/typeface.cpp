/*
 * Opens each font with HarfBuzz when it is first asked for and keeps it in a static table, so the
 * references handed out stay valid.
 */
#include "engine/text/typeface.h"

#include <hb.h>

#include <array>

#include "engine/base/log.h"

namespace orchard::typography {
namespace {

struct FontFile {
  const char* path;
  float middle;
};

// In the order of `Font`. The first face of each collection is the Japanese one.
constexpr std::array<FontFile, kFontCount> kFiles{{
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0.37f},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0.37f},
    {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 0.37f},
    {"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf", 0.5f},
}};

Typeface Open(const FontFile& file) {
  hb_blob_t* blob = hb_blob_create_from_file(file.path);
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  if (length == 0) log::Error("The font {} is missing", file.path);
  hb_face_t* face = hb_face_create(blob, 0);
  const Typeface typeface{
      {data, length}, hb_font_create(face), static_cast<float>(hb_face_get_upem(face)), file.middle};
  // HarfBuzz counts references: the font holds the face and the face holds the blob, so `bytes`
  // outlives these two releases.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return typeface;
}

}  // namespace

bool Typeface::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaper, character, &glyph);
}

const Typeface& TypefaceOf(Font font) {
  static std::array<Typeface, kFontCount> typefaces;
  const auto index = static_cast<size_t>(font);
  // The shaper doubles as the mark of an opened font. HarfBuzz returns an empty font rather than
  // null for a missing file, so the error is logged once.
  if (!typefaces[index].shaper) typefaces[index] = Open(kFiles[index]);
  return typefaces[index];
}

}  // namespace orchard::typography
