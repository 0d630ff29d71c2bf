// The fast picture decoders against the general one: the same pixels for the built content, and no harm from bad bytes.
#include <gmock/gmock.h>
#include <libdeflate.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/graphics/decoders.h"
#include "engine/graphics/sprite.h"
#include "support/png_chunks.h"

namespace orchard {
namespace {

// Starts from the running program's own path, so the tests find the content from any working
// directory. The content folder must stay two levels above the program's folder.
std::filesystem::path BuiltContent() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../content").lexically_normal();
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Two missing pictures count as the same, one missing picture as a difference, so a refusal by
// both decoders passes.
bool Same(const std::optional<Bitmap>& a, const std::optional<Bitmap>& b) {
  if (!a || !b) return !a && !b;
  return a->width == b->width && a->height == b->height && a->rgba == b->rgba;
}

// The buffer gets the worst-case size first and is then cut to the length really written.
std::string Zlib(const std::string& raw) {
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
  std::string out(libdeflate_zlib_compress_bound(compressor, raw.size()), '\0');
  out.resize(libdeflate_zlib_compress(compressor, raw.data(), raw.size(), out.data(), out.size()));
  libdeflate_free_compressor(compressor);
  return out;
}

// A recipe for a small picture, by default 3 × 5 with four 8-bit channels. The header fields and
// the rows are not checked against each other, so a test can change one alone to get a malformed
// file.
struct Png {
  uint32_t width = 3, height = 5;
  uint8_t depth = 8, colour = 6, interlace = 0;
  std::string rows;  // filter byte and samples of each row
  // Holds whole chunks, which land between the header and the picture data, where a palette or a
  // transparent colour has to be.
  std::string beforeData;
  std::string data;  // the zlib stream, split over two chunks
  bool end = true;

  std::string Header() const {
    return BigEndian(width) + BigEndian(height) +
           std::string{static_cast<char>(depth), static_cast<char>(colour), 0, 0, static_cast<char>(interlace)};
  }
  std::string Bytes() const {
    // A stream given in data is used as it is, so a test can supply one that does not decompress.
    const std::string zlib = data.empty() ? Zlib(rows) : data;
    const size_t half = zlib.size() / 2;
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", Header()) + beforeData + Chunk("IDAT", zlib.substr(0, half)) +
           Chunk("IDAT", zlib.substr(half)) + (end ? Chunk("IEND", "") : "");
  }
};

// Each row uses another of the five filters, over samples that wrap around.
std::string FilteredRows(size_t rowBytes, size_t rows) {
  std::string raw;
  for (size_t y = 0; y < rows; ++y) {
    raw += static_cast<char>(y % 5);
    // The multipliers make neighbouring samples differ: in row 1, sample 3 is 97 + 183 = 280,
    // which wraps to 24.
    for (size_t i = 0; i < rowBytes; ++i) raw += static_cast<char>((y * 97 + i * 61) % 256);
  }
  return raw;
}

// Each row takes 13 bytes, a filter byte and 3 pixels of 4 bytes, so the whole is 65 bytes. Tests
// below index into the rows by these numbers.
Png Rgba() { return Png{.rows = FilteredRows(size_t{3} * 4, 5)}; }

Png Rgb() { return Png{.colour = 2, .rows = FilteredRows(size_t{3} * 3, 5)}; }

TEST(Decoding, TheBuiltContentDecodesFastToTheSamePixels) {
  int pngs = 0, jpegs = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(BuiltContent())) {
    const std::string extension = entry.path().extension();
    if (extension != ".png" && extension != ".jpg") continue;
    SCOPED_TRACE(entry.path().string());
    const std::string bytes = ReadFile(entry.path());
    Bitmap fast;
    const Decoded decoded = extension == ".png" ? DecodeSimplePng(bytes, fast) : DecodeJpeg(bytes, fast);
    // A picture that decodes only in general fails here, so content that leaves the fast path is
    // noticed.
    ASSERT_EQ(decoded, Decoded::kYes);
    const std::optional<Bitmap> general = DecodeBitmapInGeneral(bytes);
    ASSERT_TRUE(general);
    EXPECT_TRUE(Same(fast, general));
    EXPECT_TRUE(Same(DecodeBitmap(bytes), general));
    ++(extension == ".png" ? pngs : jpegs);
  }
  // Without these counts a missing or nearly empty content folder would pass, since the loop would
  // compare nothing.
  EXPECT_GT(pngs, 100);
  EXPECT_GT(jpegs, 10);
}

TEST(Decoding, KindsLeftToTheGeneralDecoderGiveItsPixels) {
  Png keyed = Rgb();
  // The transparent colour is three 16-bit samples, high byte first: 0, 97 and 194. The explicit
  // length keeps the zero bytes from ending the string.
  keyed.beforeData = Chunk("tRNS", std::string("\0\x00\0\x61\0\xc2", 6));
  Png interlaced = Rgba();
  interlaced.interlace = 1;
  // The 15 pixels take 60 bytes, and the rows of the non-empty passes add 10 filter bytes.
  interlaced.rows = std::string(70, '\0');  // the seven passes of a 3 × 5 picture, all unfiltered
  Png wide = Rgba();
  wide.depth = 16;
  wide.rows = FilteredRows(size_t{3} * 8, 5);
  Png surplus = Rgba();
  // Extra bytes after the last row do not spoil a picture.
  surplus.rows += std::string(40, '\x07');
  Png palette{.colour = 3, .rows = std::string(size_t{5} * 4, '\0')};
  palette.beforeData = Chunk("PLTE", std::string("\x10\x20\x30", 3));
  Png ancillary = Rgba();
  ancillary.beforeData = Chunk("bKGD", std::string(6, '\0')) + Chunk("tEXt", std::string("Title\0Ren", 9));
  for (const Png& png : {Rgba(), Rgb(), keyed, interlaced, wide, surplus, palette, ancillary}) {
    const std::string bytes = png.Bytes();
    const std::optional<Bitmap> general = DecodeBitmapInGeneral(bytes);
    ASSERT_TRUE(general) << static_cast<int>(png.colour) << static_cast<int>(png.interlace);
    EXPECT_TRUE(Same(DecodeBitmap(bytes), general)) << static_cast<int>(png.colour);
  }
  Bitmap fast;
  EXPECT_EQ(DecodeSimplePng(Rgba().Bytes(), fast), Decoded::kYes);
  // The fast decoder declines a kind it does not handle with its own answer, apart from success,
  // and the caller can then turn to the general decoder.
  EXPECT_EQ(DecodeSimplePng(keyed.Bytes(), fast), Decoded::kNotMine);
}

TEST(Decoding, MalformedPicturesAreRefused) {
  const std::string good = Rgba().Bytes();
  std::string badCrc = good;
  // Counting from the end, 12 bytes are the end chunk and 4 the checksum of the second data chunk,
  // so this flips a bit in that chunk's data and its checksum no longer fits.
  badCrc[badCrc.size() - 20] ^= 1;
  std::string hugeLength = good;
  // The signature takes 8 bytes and the header chunk 25, so offset 33 is the length of the first
  // data chunk. Added to the offset in 32 bits, this length would wrap round to 17 and seem to lie
  // inside the file.
  hugeLength.replace(33, 4, BigEndian(0xfffffff0));
  Png noEnd = Rgba();
  noEnd.end = false;
  Png zeroWidth = Rgba();
  zeroWidth.width = 0;
  Png negative = Rgba();
  // Read as a signed 32-bit number, this height is below zero.
  negative.height = 0x80000000;
  Png absurd = Rgba();
  absurd.width = absurd.height = 900'000;
  Png badFilter = Rgba();
  // Byte 13 is the filter byte of the second row, and filters run from 0 to 4.
  badFilter.rows[13] = 5;
  Png shortData = Rgba();
  // Takes away exactly the last row with its filter byte.
  shortData.rows.resize(shortData.rows.size() - 13);
  Png badZlib = Rgba();
  badZlib.data = std::string("\x78\x9c\xff\xff\xff\xff", 6);
  const std::pair<const char*, std::string> cases[] = {
      {"crc", badCrc},
      {"length", hugeLength},
      {"no end", noEnd.Bytes()},
      {"zero width", zeroWidth.Bytes()},
      {"negative height", negative.Bytes()},
      {"absurd size", absurd.Bytes()},
      {"filter", badFilter.Bytes()},
      {"short data", shortData.Bytes()},
      {"zlib", badZlib.Bytes()},
      {"signature only", good.substr(0, 8)},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(DecodeBitmap(bytes)) << name;
}

// A few hundred kilobytes may claim any number of pixels; past the limit none are decoded, by any decoder.
TEST(Decoding, APictureWithTooManyPixelsIsRefusedBeforeItIsDecoded) {
  const auto blank = [](uint32_t width, uint32_t height, uint8_t depth, uint8_t colour) {
    // Rows are rounded up to whole bytes: 12000 pixels of 1 bit take 1500. Only colour 6 counts
    // four channels here; other colours count as one.
    const size_t rowBytes = (size_t{width} * depth * (colour == 6 ? 4 : 1) + 7) / 8;
    Png png{.width = width, .height = height, .depth = depth, .colour = colour};
    png.rows.assign((rowBytes + 1) * height, '\0');
    if (colour == 3) png.beforeData = Chunk("PLTE", std::string(3, '\0'));
    return png.Bytes();
  };
  // One row beyond the 5000 × 4000 accepted below, so the two pictures enclose the limit of 20
  // million pixels.
  const std::string wide = blank(5000, 4001, 8, 6);        // for the fast decoder
  const std::string paletted = blank(12000, 12000, 1, 3);  // for the general one
  for (const std::string& bytes : {wide, paletted}) {
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
    ASSERT_TRUE(header);
    EXPECT_TRUE(IsTooLarge(*header));
    EXPECT_FALSE(DecodeBitmap(bytes)) << header->width;
    EXPECT_FALSE(DecodeBitmapInGeneral(bytes)) << header->width;
    EXPECT_FALSE(DecodeSprite("huge", bytes)) << header->width;
  }
  const std::optional<Bitmap> atTheLimit = DecodeBitmap(blank(5000, 4000, 8, 6));
  ASSERT_TRUE(atTheLimit);
  EXPECT_EQ(std::pair(atTheLimit->width, atTheLimit->height), std::pair(5000, 4000));
}

// Whatever a cut or a flipped bit does, the answer is no picture or the general decoder's.
TEST(Decoding, DamagedBytesGiveNothingOrTheGeneralAnswer) {
  const std::string png = Rgba().Bytes();
  for (size_t at = 0; at < png.size(); ++at) {
    const std::string cut = png.substr(0, at);
    std::string flipped = png;
    flipped[at] ^= 0x10;
    for (const std::string& bytes : {cut, flipped}) {
      const std::optional<Bitmap> fast = DecodeBitmap(bytes);
      // The fast path may refuse bytes that the general decoder accepts, but it may not return
      // other pixels. The damaged JPEGs below must agree in their refusals too.
      EXPECT_TRUE(!fast || Same(fast, DecodeBitmapInGeneral(bytes))) << at;
    }
  }
  std::string jpeg;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(BuiltContent())) {
    if (entry.path().extension() == ".jpg") jpeg = ReadFile(entry.path());
    if (!jpeg.empty()) break;
  }
  ASSERT_FALSE(jpeg.empty());
  for (size_t at : {size_t{2}, size_t{100}, jpeg.size() / 3, jpeg.size() - 10}) {
    const std::string cut = jpeg.substr(0, at);
    std::string flipped = jpeg;
    flipped[at] ^= 0x5a;
    for (const std::string& bytes : {cut, flipped})
      EXPECT_TRUE(Same(DecodeBitmap(bytes), DecodeBitmapInGeneral(bytes))) << at;
  }
}

}  // namespace
}  // namespace orchard
