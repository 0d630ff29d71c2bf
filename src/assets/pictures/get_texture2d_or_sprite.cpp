/*
 * Turns files, bytes and web answers into textures, and textures into sprites. Each source ends in
 * Decode, and a failed read, request or decoding comes back as null, which SpriteFromTexture2D
 * passes on.
 */
#include "assets/pictures/get_texture2d_or_sprite.h"

#include "engine/base/strings.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"

namespace orchard {
namespace {

// Only the texture of the decoded sprite is kept; SpriteFromTexture2D later wraps it in a new
// sprite with its own size and pivot.
TexturePtr Decode(std::string name, std::string bytes) {
  const SpritePtr sprite = DecodeSprite(std::move(name), std::move(bytes));
  return sprite ? sprite->texture : nullptr;
}

}  // namespace

TexturePtr GetTexture2DorSprite::Texture2DFromFile(const std::string& path) {
  auto bytes = files::Read(path);
  return bytes ? Decode(path, std::move(*bytes)) : nullptr;
}

TexturePtr GetTexture2DorSprite::Texture2DFromBinary(std::string_view binary) {
  return binary.empty() ? nullptr : Decode("picture in memory", std::string(binary));
}

TexturePtr GetTexture2DorSprite::Texture2DFromWebRequest(const std::string& url) {
  const HttpResponse response = http::SendBlocking(HttpRequest::Get(url));
  return response.Ok() ? Decode(FileName(url), response.body) : nullptr;
}

TexturePtr GetTexture2DorSprite::Texture2DFromWebRequestAutoExtention(const std::string& url) {
  if (!FileExtension(url).empty()) return Texture2DFromWebRequest(url);
  // For "a/b" this asks for "a/b.png", then "a/b.jpg", then "a/b.jpeg", and stops at the first
  // that decodes. A miss therefore costs three blocking requests.
  for (const char* extension : {".png", ".jpg", ".jpeg"}) {
    if (TexturePtr texture = Texture2DFromWebRequest(url + extension)) return texture;
  }
  return nullptr;
}

SpritePtr GetTexture2DorSprite::SpriteFromTexture2D(TexturePtr texture) {
  if (!texture) return nullptr;
  return std::make_shared<Sprite>(Sprite{.texture = texture, .size = texture->Size(), .pivot = {0, 0}});
}

}  // namespace orchard
