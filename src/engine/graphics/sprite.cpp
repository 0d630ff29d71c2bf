#include "engine/graphics/sprite.h"

#include "engine/base/log.h"

namespace orchard {

SpritePtr MakeSprite(std::string name, Bitmap bitmap, float pixelsPerUnit) {
  const auto texture = std::make_shared<Texture>(std::move(bitmap));
  return std::make_shared<Sprite>(
      Sprite{.name = std::move(name), .texture = texture, .size = texture->Size() / pixelsPerUnit});
}

SpritePtr DecodeSprite(std::string name, std::string_view bytes, float pixelsPerUnit) {
  if (auto bitmap = DecodeBitmap(bytes)) return MakeSprite(std::move(name), std::move(*bitmap), pixelsPerUnit);
  log::Warning("The picture \"{}\" cannot be read", name);
  return nullptr;
}

}  // namespace orchard
