#include "tools/authoring/pictures.h"

#include "engine/storage/files.h"
#include "tools/authoring/authoring_server.h"

namespace orchard::tools {

TexturePtr TextureFromBytes(std::string_view bytes) {
  auto bitmap = DecodeBitmap(bytes);
  return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

TexturePtr Texture2DFromFile(const std::string& path) { return TextureFromBytes(files::Read(path).value_or("")); }

SpritePtr SpriteFromTexture2D(TexturePtr texture) {
  if (!texture) return nullptr;
  return std::make_shared<Sprite>(Sprite{.texture = texture, .size = texture->Size(), .pivot = {0, 0}});
}

SpritePtr SpriteFromFile(const std::string& path) { return SpriteFromTexture2D(Texture2DFromFile(path)); }

Routine<std::string> FetchImage(std::string name) {
  const auto answer = co_await authoring::Ask(authoring::Post("GetImageData", {{"filename", name}}));
  co_return answer.value_or("");
}

}  // namespace orchard::tools
