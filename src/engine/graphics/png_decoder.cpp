/*
 * Reads PNG headers and decodes the plain kind of PNG, 8-bit RGB or RGBA without interlacing, into
 * RGBA pixels. Decoding walks the chunks, gathers the image data, inflates it in one call into a
 * buffer whose size follows from the header, and then undoes the row filters. The result says
 * whether pixels were made, the data is broken, or the picture belongs to the general decoder. The
 * caller's bitmap is written only on success. Each thread keeps a decompressor of its own between
 * pictures.
 */
#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/graphics/decoders.h"

namespace orchard {
namespace {

constexpr uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
// The general decoder's own limit; larger sides go to it, which refuses them.
constexpr uint32_t kLargestSide = 1'000'000;
// DEFLATE cannot expand a byte into more than about this many; a larger claim is short of data.
constexpr uint64_t kLargestRatio = 1032;

uint32_t BigEndian(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
         p[3];
}

bool Is(const uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

// Picks whichever of left (a), above (b) and upper left (c) is nearest to a + b - c; ties go to a,
// then to b. For a = 10, b = 20, c = 12 the estimate is 18 and the distances are 8, 2 and 6, so
// the result is 20.
uint8_t Paeth(int a, int b, int c) {
  const int pa = std::abs(b - c);
  const int pb = std::abs(a - c);
  const int pc = std::abs(a + b - 2 * c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Writes `in` unfiltered to `out` (which may be `in`); `prior` is the row above, unfiltered.
template <size_t kBpp>
bool Unfilter(uint8_t filter, const uint8_t* in, uint8_t* out, const uint8_t* prior, size_t length) {
  switch (filter) {
    case 0:
      if (out != in) std::memcpy(out, in, length);
      return true;
    case 1:
      // The first pixel has no left neighbour, which counts as zero, so it is taken as it stands.
      for (size_t i = 0; i < kBpp; ++i) out[i] = in[i];
      for (size_t i = kBpp; i < length; ++i) out[i] = static_cast<uint8_t>(in[i] + out[i - kBpp]);
      return true;
    case 2:
      for (size_t i = 0; i < length; ++i) out[i] = static_cast<uint8_t>(in[i] + prior[i]);
      return true;
    case 3:
      for (size_t i = 0; i < kBpp; ++i) out[i] = static_cast<uint8_t>(in[i] + (prior[i] >> 1));
      // The sum is an int and cannot wrap before it is halved: 200 and 100 give 150.
      for (size_t i = kBpp; i < length; ++i) out[i] = static_cast<uint8_t>(in[i] + ((out[i - kBpp] + prior[i]) >> 1));
      return true;
    case 4:
      // With left and upper left both zero, the Paeth choice comes out as the byte above, so no
      // call is needed.
      for (size_t i = 0; i < kBpp; ++i) out[i] = static_cast<uint8_t>(in[i] + prior[i]);
      for (size_t i = kBpp; i < length; i += kBpp) {
        for (size_t k = 0; k < kBpp; ++k) {
          out[i + k] = static_cast<uint8_t>(in[i + k] + Paeth(out[i + k - kBpp], prior[i + k], prior[i + k - kBpp]));
        }
      }
      return true;
    default: return false;
  }
}

// The decompressor is made at a thread's first picture and freed when the thread ends. It holds
// working state, so two threads must not use one at the same time.
libdeflate_decompressor* Inflater() {
  thread_local const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  return inflater.get();
}

struct Header {
  uint32_t width = 0;
  uint32_t height = 0;
  size_t channels = 0;
};

Decoded ReadHeader(const uint8_t* data, Header& header) {
  header.width = BigEndian(data);
  header.height = BigEndian(data + 4);
  if (header.width == 0 || header.height == 0 || header.width > INT32_MAX || header.height > INT32_MAX) {
    return Decoded::kBroken;
  }
  const uint8_t depth = data[8], colour = data[9], compression = data[10], filter = data[11], interlace = data[12];
  // Values that PNG does not define are told apart here from valid kinds that this decoder merely
  // leaves to the general one.
  if (compression != 0 || filter != 0 || interlace > 1) return Decoded::kBroken;
  if (depth != 8 || (colour != 2 && colour != 6) || interlace != 0) return Decoded::kNotMine;
  if (header.width > kLargestSide || header.height > kLargestSide) return Decoded::kNotMine;
  header.channels = colour == 6 ? 4 : 3;
  return Decoded::kYes;
}

// Undoes the row filters of `raw` (one filter byte, then the row) into the RGBA pixels.
bool Unfilter(const Header& header, std::vector<uint8_t>& raw, std::vector<uint8_t>& rgba) {
  const size_t width = header.width;
  const size_t stride = width * header.channels;
  // Stands in for the row above the first one, which the filters take as zero.
  const std::vector<uint8_t> zeros(stride);
  for (size_t y = 0; y < header.height; ++y) {
    uint8_t* in = &raw[y * (stride + 1)];
    uint8_t* out = &rgba[y * width * 4];
    if (header.channels == 4) {
      // With four channels a row of output is exactly `stride` bytes, so the row above lies
      // directly before this one.
      const uint8_t* prior = y == 0 ? zeros.data() : out - stride;
      if (!Unfilter<4>(in[0], in + 1, out, prior, stride)) return false;
    } else {
      // In place, so the row above stays in RGB for the next row's filter.
      const uint8_t* prior = y == 0 ? zeros.data() : in - stride;
      // `in - stride` skips back over the filter byte of this row to the first pixel of the row
      // above: rows are stride + 1 bytes apart and pixels start one byte in.
      if (!Unfilter<3>(in[0], in + 1, in + 1, prior, stride)) return false;
      const uint8_t* rgb = in + 1;
      for (size_t x = 0; x < width; ++x) {
        out[x * 4] = rgb[x * 3];
        out[x * 4 + 1] = rgb[x * 3 + 1];
        out[x * 4 + 2] = rgb[x * 3 + 2];
        out[x * 4 + 3] = 255;
      }
    }
  }
  return true;
}

// Whether a transparency key comes before the image data, walking the chunks from the one at `at`.
bool HasTransparencyKey(const uint8_t* data, size_t size, size_t at) {
  // `at` must not exceed `size` on entry, or the unsigned difference wraps; the length check below
  // keeps this true from chunk to chunk. Twelve bytes are the length, type and checksum of an
  // empty chunk.
  while (size - at >= 12) {
    const uint8_t* type = data + at + 4;
    if (Is(type, "tRNS")) return true;
    if (Is(type, "IDAT")) return false;
    const uint32_t length = BigEndian(data + at);
    if (length > size - at - 12) return false;
    at += 12 + static_cast<size_t>(length);
  }
  return false;
}

}  // namespace

std::optional<PictureHeader> ReadPngHeader(std::string_view bytes) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  // The signature, then the length and type, 13 bytes of body and the checksum of the first chunk:
  // 33 bytes in all.
  constexpr size_t kHeaderEnd = sizeof kSignature + 8 + 13 + 4;
  if (bytes.size() < kHeaderEnd || std::memcmp(data, kSignature, sizeof kSignature) != 0) return std::nullopt;
  const uint8_t* chunk = data + sizeof kSignature;
  if (BigEndian(chunk) != 13 || !Is(chunk + 4, "IHDR")) return std::nullopt;
  const uint32_t width = BigEndian(chunk + 8), height = BigEndian(chunk + 12);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
  const uint8_t colour = chunk[17];
  // Only grey (0) and RGB (2) count as having no alpha. A palette picture is reported as not
  // opaque, whatever its entries hold.
  const bool withoutAlpha = colour == 0 || colour == 2;
  return PictureHeader{.width = static_cast<int>(width),
                       .height = static_cast<int>(height),
                       .opaque = withoutAlpha && !HasTransparencyKey(data, bytes.size(), kHeaderEnd)};
}

Decoded DecodeSimplePng(std::string_view bytes, Bitmap& bitmap) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  const size_t size = bytes.size();
  if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) return Decoded::kNotMine;

  Header header;
  bool seenHeader = false, seenEnd = false;
  std::string_view firstData;
  std::string joinedData;  // only when the image data is split over chunks
  size_t dataChunks = 0;
  for (size_t at = sizeof kSignature; !seenEnd;) {
    if (size - at < 12) return Decoded::kBroken;
    const uint32_t length = BigEndian(data + at);
    if (length > INT32_MAX || length > size - at - 12) return Decoded::kBroken;
    const uint8_t* type = data + at + 4;
    const uint8_t* body = type + 4;
    // A lower-case first letter, which has this bit set, marks a chunk that a decoder may ignore.
    // Its checksum is not looked at, so damage there does not reject the picture.
    const bool critical = (type[0] & 0x20) == 0;
    // The checksum covers the type and the body but not the length, hence length + 4.
    if (critical && libdeflate_crc32(0, type, length + 4) != BigEndian(body + length)) return Decoded::kBroken;
    if (!seenHeader) {
      if (!Is(type, "IHDR") || length != 13) return Decoded::kBroken;
      if (const Decoded read = ReadHeader(body, header); read != Decoded::kYes) return read;
      seenHeader = true;
    } else if (Is(type, "IDAT")) {
      const std::string_view chunk(reinterpret_cast<const char*>(body), length);
      // A single data chunk is used where it lies in `bytes`; copying starts only with the second
      // one.
      if (++dataChunks == 1) {
        firstData = chunk;
      } else {
        if (dataChunks == 2) joinedData.assign(firstData);
        joinedData.append(chunk);
      }
    } else if (Is(type, "IEND")) {
      seenEnd = true;
    } else if (Is(type, "tRNS") || (critical && !Is(type, "PLTE"))) {
      // Transparency keys and chunks this decoder cannot know stay with the general decoder.
      return Decoded::kNotMine;
    }
    at += 12 + static_cast<size_t>(length);
  }
  const std::string_view compressed = dataChunks > 1 ? std::string_view(joinedData) : firstData;

  // Needs 64 bits: at the largest sides this is 1,000,000 * 4,000,001, about 4 * 10^12.
  const uint64_t rawSize = static_cast<uint64_t>(header.height) * (1 + uint64_t{header.width} * header.channels);
  // Checked before the buffer is allocated, so that a tiny file cannot demand a huge one: 1,000
  // compressed bytes may claim at most 1,032,000.
  if (compressed.empty() || rawSize > compressed.size() * kLargestRatio) return Decoded::kBroken;
  std::vector<uint8_t> raw(rawSize);
  size_t inflated = 0;
  const libdeflate_result result =
      libdeflate_zlib_decompress(Inflater(), compressed.data(), compressed.size(), raw.data(), raw.size(), &inflated);
  // The general decoder takes surplus data as harmless, so leave that to it.
  if (result == LIBDEFLATE_INSUFFICIENT_SPACE) return Decoded::kNotMine;
  // As the call is given `inflated`, it reports success for output that is too short as well, so
  // the size has to be compared.
  if (result != LIBDEFLATE_SUCCESS || inflated != raw.size()) return Decoded::kBroken;

  std::vector<uint8_t> rgba(static_cast<size_t>(header.width) * header.height * 4);
  if (!Unfilter(header, raw, rgba)) return Decoded::kBroken;
  bitmap = Bitmap{static_cast<int>(header.width), static_cast<int>(header.height), std::move(rgba)};
  return Decoded::kYes;
}

}  // namespace orchard
