/*
 * Shrinks an RGBA bitmap by half, averaging each block of two by two pixels channel by channel.
 */
#include "engine/graphics/mipmaps.h"

#include <algorithm>

namespace orchard::render {

Bitmap HalfSize(const Bitmap& bitmap) {
  const int width = std::max(1, bitmap.width / 2);
  const int height = std::max(1, bitmap.height / 2);
  Bitmap half{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  const size_t rowBytes = static_cast<size_t>(bitmap.width) * 4;
  // On a side of one pixel the step to the neighbour is zero, so the same pixel counts twice
  // rather than being read past the end.
  const size_t nextColumn = bitmap.width > 1 ? 4 : 0;
  const size_t nextRow = bitmap.height > 1 ? rowBytes : 0;
  uint8_t* out = half.rgba.data();
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = &bitmap.rgba[2 * static_cast<size_t>(y) * rowBytes];
    for (int x = 0; x < width; ++x) {
      const uint8_t* pixel = row + 8 * static_cast<size_t>(x);
      for (size_t channel = 0; channel < 4; ++channel) {
        // Adding 2 rounds to the nearest: a sum of 7 gives 9 / 4 = 2.
        const int sum = pixel[channel] + pixel[channel + nextColumn] + pixel[channel + nextRow] +
                        pixel[channel + nextRow + nextColumn];
        *out++ = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

}  // namespace orchard::render
