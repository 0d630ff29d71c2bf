// Pixels that graphics draw with: decoded pictures and render targets.
#pragma once

#include <cstdint>
#include <functional>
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
  // Every pixel is, and there is one at least.
  bool IsOpaque() const;
};

// PNG or JPEG; absent when the bytes are neither, or the picture is too large.
std::optional<Bitmap> DecodeBitmap(std::string_view bytes);

// What a picture's first bytes tell, before its body is decoded.
struct PictureHeader {
  int width = 0;
  int height = 0;
  bool opaque = false;  // the kind has no alpha; other pictures may still turn out opaque once decoded
};

// Absent when the bytes are no PNG or JPEG, or their header is damaged. The body may still turn out broken.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes);

// The most pixels that a picture may have. A larger one is refused before it is decoded: a file of a few hundred
// kilobytes may hold 12 000 × 12 000 pixels, which take more than half a gigabyte.
constexpr int64_t kMostPicturePixels = 20'000'000;
inline bool IsTooLarge(const PictureHeader& header) {
  return int64_t{header.width} * header.height > kMostPicturePixels;
}
std::string EncodePng(const Bitmap& bitmap);

enum class Filter { kSmooth, kPoint };

struct DecodedPicture;

// Needs no graphics context until it is drawn.
class Texture {
 public:
  struct Storage;

  explicit Texture(Bitmap bitmap, Filter filter = Filter::kSmooth);
  // A picture that a worker decodes from `bytes`. Its size is there at once; whatever needs its pixels or whether it is
  // opaque waits for them. A body that turns out broken draws nothing, with one log line that gives `name`.
  Texture(const PictureHeader& header, std::string bytes, std::string name, Filter filter = Filter::kSmooth);
  // The same with bytes that the worker reads; none read counts as a broken body. A reader of a file that stays as it
  // is (`FileLife::kLasting`) may be read again: a large picture that is not shown then gives its pixels back while
  // nothing asks for them.
  using Reader = std::function<std::optional<std::string>()>;
  enum class FileLife : uint8_t { kMayChange, kLasting };
  Texture(const PictureHeader& header, Reader read, FileLife life, std::string name, Filter filter = Filter::kSmooth);
  // The same for a picture of `width` × `height` pixels that the worker paints; one of another size counts as broken.
  using Painter = std::function<Bitmap()>;
  Texture(int width, int height, Painter paint, std::string name, Filter filter = Filter::kSmooth);
  // A transparent render target of `size` units, kept at the display's pixel density.
  explicit Texture(Vec2 size, Filter filter = Filter::kSmooth);
  ~Texture();

  Vec2 Size() const;
  // False while its pixels are being decoded. Never waits.
  bool Ready() const;
  Storage& GetStorage() const { return *storage_; }

  // How many exist, for leak checks.
  static int LiveCount();

 private:
  Texture(const PictureHeader& header, DecodedPicture picture, std::string name, Filter filter);

  std::unique_ptr<Storage> storage_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace orchard
