/*
 * Turns PNG and JPEG bytes into RGBA bitmaps and bitmaps into PNG bytes. Decoding first reads the
 * header and refuses pictures that are too large, then tries the fast decoder for the kind, and
 * falls back to SDL_image only when that decoder declines. Fast decoders run without a lock here,
 * while the general path lets one thread in at a time.
 */
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <mutex>

#include "engine/graphics/decoders.h"

namespace orchard {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The size is cast to int, so callers must have refused anything above INT_MAX. The kind tests put
// the stream back where it was, and the 0 leaves closing it to `stream`. A null surface means an
// unknown kind or a failed decode.
Surface Load(std::string_view bytes) {
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  const bool known = stream && (IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()));
  return {known ? IMG_Load_RW(stream.get(), 0) : nullptr, SDL_FreeSurface};
}

enum class Kind { kPng, kJpeg, kOther };

// The same test of kind as the general decoder's, so that all take and refuse the same bytes.
Kind KindOf(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > INT_MAX) return Kind::kOther;
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (stream && IMG_isPNG(stream.get())) return Kind::kPng;
  if (stream && IMG_isJPG(stream.get())) return Kind::kJpeg;
  return Kind::kOther;
}

// Serves as an SDL write callback: `data1` holds the string to grow, and the result is the number
// of items written, not of bytes.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

Color Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return kClear;
  // Four bytes a pixel, rows without gaps: in a picture 10 wide, (3, 2) starts at (2 * 10 + 3) * 4
  // = 92. The cast comes first so that the product is not computed in int.
  const uint8_t* pixel = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return Color::Rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2], pixel[3] / 255.0f);
}

bool Bitmap::IsOpaque() const {
  for (size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
    if (rgba[alpha] != 255) return false;
  }
  // A bitmap without pixels does not count as opaque.
  return !rgba.empty();
}

std::optional<Bitmap> DecodeBitmapInGeneral(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > INT_MAX) return std::nullopt;
  // Checked before decoding, so that a small file which declares huge sizes does not get memory
  // for them. Bytes whose header cannot be read go on, and the decoder decides.
  if (const auto header = ReadPictureHeader(bytes); header && IsTooLarge(*header)) return std::nullopt;
  // The library starts its decoders on first use without a lock, and pictures are decoded on several threads.
  static std::mutex general;
  const std::lock_guard lock(general);
  Surface surface = Load(bytes);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // RGBA32 means the bytes r, g, b, a in memory on either byte order, as Bitmap stores them. The
    // new surface is made before reset frees the old one; if that fails, the null is caught below.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  const size_t rowBytes = static_cast<size_t>(surface->w) * 4;
  Bitmap bitmap{surface->w, surface->h, std::vector<uint8_t>(rowBytes * surface->h)};
  const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
  for (size_t y = 0; y < static_cast<size_t>(surface->h); ++y) {
    // SDL may pad its rows, so `pitch` can exceed `rowBytes`; copying the pixels in one go would
    // then slant the picture.
    std::copy_n(pixels + y * surface->pitch, rowBytes, &bitmap.rgba[y * rowBytes]);
  }
  return bitmap;
}

// Body pictures and backgrounds are decoded while a scene is on screen, so their kinds skip the general decoder's
// surface, copy and conversion.
std::optional<Bitmap> DecodeBitmap(std::string_view bytes) {
  Bitmap bitmap;
  Decoded decoded = Decoded::kNotMine;
  if (const auto header = ReadPictureHeader(bytes); header && IsTooLarge(*header)) return std::nullopt;
  switch (KindOf(bytes)) {
    case Kind::kPng: decoded = DecodeSimplePng(bytes, bitmap); break;
    case Kind::kJpeg: decoded = DecodeJpeg(bytes, bitmap); break;
    case Kind::kOther: return std::nullopt;
  }
  // Only a full success hands out `bitmap`, so a partly filled one is dropped. Broken data ends
  // here, while an interlaced PNG, for example, is declined and goes to the general decoder.
  if (decoded == Decoded::kYes) return bitmap;
  if (decoded == Decoded::kBroken) return std::nullopt;
  return DecodeBitmapInGeneral(bytes);
}

std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes) {
  switch (KindOf(bytes)) {
    case Kind::kPng: return ReadPngHeader(bytes);
    case Kind::kJpeg: return ReadJpegHeader(bytes);
    case Kind::kOther: return std::nullopt;
  }
  return std::nullopt;
}

std::string EncodePng(const Bitmap& bitmap) {
  // The surface borrows the pixels instead of copying them, so `bitmap` must outlive it. SDL asks
  // for a mutable pointer, though saving only reads; freeing the surface leaves the pixels alone.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.rgba.data()), bitmap.width,
                                                           bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::string png;
  SDL_RWops stream{};
  stream.write = AppendToString;
  // The string only grows at its end, so seeking moves nothing and merely reports a position.
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
  stream.hidden.unknown.data1 = &png;
  // A failed save may have written part of the file; the caller gets an empty string instead.
  return surface && IMG_SavePNG_RW(surface.get(), &stream, 0) == 0 ? png : std::string();
}

}  // namespace orchard
