// Pixels that graphics draw with: decoded pictures and render targets.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace orchard {

// RGBA bytes, not premultiplied, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  Color At(int x, int y) const;
};

// PNG or JPEG; absent when the bytes are neither.
std::optional<Bitmap> DecodeBitmap(std::string_view bytes);
std::string EncodePng(const Bitmap& bitmap);

enum class Filter { kSmooth, kPoint };

// Needs no graphics context until it is drawn.
class Texture {
 public:
  struct Storage;

  explicit Texture(Bitmap bitmap, Filter filter = Filter::kSmooth);
  // A transparent render target of `size` units, kept at the display's pixel density.
  explicit Texture(Vec2 size, Filter filter = Filter::kSmooth);
  ~Texture();

  Vec2 Size() const;
  Storage& GetStorage() const { return *storage_; }

  // How many exist, for leak checks.
  static int LiveCount();

 private:
  std::unique_ptr<Storage> storage_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace orchard
