/*
 * Builds sprites from pixels at hand, encoded bytes, a reader or a painter. Each way makes its
 * texture first and ends in `SpriteOf`, which derives the native size. An encoded picture is
 * judged by its header before a texture exists, so a refused one never starts a decoding job.
 */
#include "engine/graphics/sprite.h"

#include "engine/base/log.h"

namespace orchard {
namespace {

// The size is worked out before the pointer is moved away. 200 × 100 pixels at 100 per unit give 2
// × 1 units; `pixelsPerUnit` must not be zero.
SpritePtr SpriteOf(std::string name, TexturePtr texture, float pixelsPerUnit) {
  const Vec2 size = texture->Size() / pixelsPerUnit;
  return std::make_shared<Sprite>(Sprite{.name = std::move(name), .texture = std::move(texture), .size = size});
}

// Tells of a picture that is not decoded for its size.
bool Refused(const std::string& name, const PictureHeader& header) {
  if (!IsTooLarge(header)) return false;
  log::Warning("The picture \"{}\" has {} × {} pixels, more than the {} that a picture may have, so it is not shown",
               name, header.width, header.height, kMostPicturePixels);
  return true;
}

}  // namespace

SpritePtr MakeSprite(std::string name, Bitmap bitmap, float pixelsPerUnit) {
  return SpriteOf(std::move(name), std::make_shared<Texture>(std::move(bitmap)), pixelsPerUnit);
}

SpritePtr DecodeSprite(std::string name, std::string bytes, float pixelsPerUnit) {
  const auto header = ReadPictureHeader(bytes);
  if (!header) {
    log::Warning("The picture \"{}\" cannot be read", name);
    return nullptr;
  }
  if (Refused(name, *header)) return nullptr;
  // `name` is copied here, since the sprite takes the string itself on the next line.
  auto texture = std::make_shared<Texture>(*header, std::move(bytes), name);
  return SpriteOf(std::move(name), std::move(texture), pixelsPerUnit);
}

SpritePtr DecodeSprite(std::string name, const PictureHeader& header, Texture::Reader read, Texture::FileLife life,
                       float pixelsPerUnit) {
  if (Refused(name, header)) return nullptr;
  auto texture = std::make_shared<Texture>(header, std::move(read), life, name);
  return SpriteOf(std::move(name), std::move(texture), pixelsPerUnit);
}

SpritePtr PaintSprite(std::string name, int width, int height, Texture::Painter paint, float pixelsPerUnit) {
  auto texture = std::make_shared<Texture>(width, height, std::move(paint), name);
  return SpriteOf(std::move(name), std::move(texture), pixelsPerUnit);
}

}  // namespace orchard
