// Pictures from local files and from the authoring server. What is no PNG or JPEG gives none.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/routine/routine.h"

namespace orchard::tools {

TexturePtr Texture2DFromFile(const std::string& path);
// The whole texture, with the pivot at its lower left corner.
SpritePtr SpriteFromTexture2D(TexturePtr texture);
SpritePtr SpriteFromFile(const std::string& path);

TexturePtr TextureFromBytes(std::string_view bytes);
// The bytes that the server has for that image name; empty when there are none.
Routine<std::string> FetchImage(std::string name);

}  // namespace orchard::tools
