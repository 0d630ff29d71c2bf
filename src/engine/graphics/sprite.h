// A named picture with a native size.
#pragma once

#include "engine/graphics/texture.h"

namespace orchard {

struct Sprite {
  std::string name;
  // Null once the bundle that it came from is closed with its assets; such a sprite draws nothing.
  TexturePtr texture;
  Vec2 size;      // in units
  Insets border;  // the edges that a sliced image keeps, in units
  Vec2 pivot{0.5f, 0.5f};
};

using SpritePtr = std::shared_ptr<Sprite>;

SpritePtr MakeSprite(std::string name, Bitmap bitmap, float pixelsPerUnit = 1);
// Null, with one log line, when the bytes are no picture or one too large (`IsTooLarge`). Its size is there at once and
// its pixels are decoded on a worker (`Texture::Ready`).
SpritePtr DecodeSprite(std::string name, std::string bytes, float pixelsPerUnit = 1);
// The same for a picture whose header is known and whose bytes the worker gets from `read`.
SpritePtr DecodeSprite(std::string name, const PictureHeader& header, Texture::Reader read, Texture::FileLife life,
                       float pixelsPerUnit = 1);
// A picture of `width` × `height` pixels that a worker paints with `paint`, which must touch nothing that the main
// thread changes. Its size is there at once, as for a decoded one.
SpritePtr PaintSprite(std::string name, int width, int height, Texture::Painter paint, float pixelsPerUnit = 1);

}  // namespace orchard
