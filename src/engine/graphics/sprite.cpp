#include "engine/graphics/sprite.h"

#include "engine/base/log.h"

namespace orchard {

SpritePtr MakeSprite(std::string name, Bitmap bitmap, float pixelsPerUnit) {
  const auto texture = std::make_shared<Texture>(std::move(bitmap));
  return std::make_shared<Sprite>(
      Sprite{.name = std::move(name), .texture = texture, .size = texture->Size() / pixelsPerUnit});
}

SpritePtr DecodeSprite(std::string name, std::string bytes, float pixelsPerUnit) {
  const auto header = ReadPictureHeader(bytes);
  if (!header) {
    log::Warning("The picture \"{}\" cannot be read", name);
    return nullptr;
  }
  const auto texture = std::make_shared<Texture>(*header, std::move(bytes), name);
  return std::make_shared<Sprite>(
      Sprite{.name = std::move(name), .texture = texture, .size = texture->Size() / pixelsPerUnit});
}

}  // namespace orchard
