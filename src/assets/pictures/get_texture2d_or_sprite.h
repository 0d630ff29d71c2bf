// Textures and sprites from files, bytes and addresses. Each gives null when its source gives no picture.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"

namespace orchard {

class GetTexture2DorSprite {
 public:
  static TexturePtr Texture2DFromFile(const std::string& path);
  static TexturePtr Texture2DFromBinary(std::string_view binary);
  // These block until the answer is there; they serve the writers' preview.
  static TexturePtr Texture2DFromWebRequest(const std::string& url);
  // An address without an extension is tried with ".png", ".jpg" and ".jpeg".
  static TexturePtr Texture2DFromWebRequestAutoExtention(const std::string& url);

  // The sprites cover the whole texture and pivot at its lower left corner.
  static SpritePtr SpriteFromTexture2D(TexturePtr texture);
  static SpritePtr SpriteFromFile(const std::string& path) { return SpriteFromTexture2D(Texture2DFromFile(path)); }
  static SpritePtr SpriteFromBinary(std::string_view binary) {
    return SpriteFromTexture2D(Texture2DFromBinary(binary));
  }
  static SpritePtr SpriteFromWebRequest(const std::string& url) {
    return SpriteFromTexture2D(Texture2DFromWebRequest(url));
  }
  static SpritePtr SpriteFromWebRequestAutoExtention(const std::string& url) {
    return SpriteFromTexture2D(Texture2DFromWebRequestAutoExtention(url));
  }
};

}  // namespace orchard
