// Decoders for the picture kinds the content build makes, beside the general one they fall back to.
#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/texture.h"

namespace orchard {

enum class Decoded {
  kYes,
  kNotMine,  // a kind this decoder leaves to the general one
  kBroken,
};

// The sizes, and whether the kind has no alpha at all; absent when the header is not that of a picture.
std::optional<PictureHeader> ReadPngHeader(std::string_view bytes);
std::optional<PictureHeader> ReadJpegHeader(std::string_view bytes);

// 8-bit RGB or RGBA, not interlaced, without tRNS.
Decoded DecodeSimplePng(std::string_view bytes, Bitmap& bitmap);
// Grey or colour; CMYK is left to the general decoder.
Decoded DecodeJpeg(std::string_view bytes, Bitmap& bitmap);
// Any PNG or JPEG, through the general library: slower, and the reference the fast paths must match.
std::optional<Bitmap> DecodeBitmapInGeneral(std::string_view bytes);

}  // namespace orchard
