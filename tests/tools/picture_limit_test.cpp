/*
 * Builds large but valid PNG files in memory and has the server hand them to the tool, to check
 * the pixel limit on both sides. Since the pictures are uniform, they compress to a small body
 * despite their size.
 */
#include <libdeflate.h>

#include "support/png_chunks.h"
#include "tools_test.h"

namespace orchard::tools {
namespace {

// A whole, black RGBA picture: a few hundred kilobytes for `width` × `height` pixels.
std::string BlackPng(uint32_t width, uint32_t height) {
  // Each row is a filter byte, 0 for none, followed by four bytes per pixel: 6000 × 4000 takes
  // 24001 × 4000 = 96,004,000 bytes.
  const std::string rows((size_t{width} * 4 + 1) * height, '\0');
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
  // The bound is the worst case, so the compressed data fits; the string is then cut to the length
  // really written.
  std::string zlib(libdeflate_zlib_compress_bound(compressor, rows.size()), '\0');
  zlib.resize(libdeflate_zlib_compress(compressor, rows.data(), rows.size(), zlib.data(), zlib.size()));
  libdeflate_free_compressor(compressor);
  const std::string header = BigEndian(width) + BigEndian(height) + std::string{8, 6, 0, 0, 0};
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", zlib) + Chunk("IEND", "");
}

using PictureLimit = ToolsTest;

TEST_F(PictureLimit, AnImageWithTooManyPixelsIsNotReadAndTheFootSaysWhy) {
  TapEach({"ItemList", "button_hensyu"});
  Fill("inputfield_itemImageURL", "poster.png");
  server.Inject(PathOf("GetImageData"), Fault::Answer(200, BlackPng(6000, 4000)));
  TapEach({"GetImage"});
  EXPECT_FALSE(game.Find("itemImage").Get<Image>()->sprite);
  EXPECT_EQ(
      game.TextOf("Failure"),
      "“poster.png” is 6000 × 4000 pixels, more than the 20 million that a picture may have, so it was not read.");

  // 5000 × 4000 is exactly 20 million, which is still allowed, whereas the 24 million above are
  // not.
  server.Inject(PathOf("GetImageData"), Fault::Answer(200, BlackPng(5000, 4000)));
  TapEach({"GetImage"});
  EXPECT_TRUE(game.Find("itemImage").Get<Image>()->sprite);
}

}  // namespace
}  // namespace orchard::tools
