// Where the stage looks for what a script names: the writers' preview server, their local files, the bundles and the
// built-in resources, in this order and as far as the preview mode allows. What is nowhere reads as absent, and so does
// a name that would leave its folder.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/graphics/sprite.h"

namespace orchard {

// Each source is asked for both names before the next one is.
SpritePtr GetTexture2D_Sprite_BG(const std::string& filename, const std::string& filenameWithoutStageTime);
SpritePtr GetTexture2D_Sprite_CG(const std::string& filename);
SpritePtr GetTexture2D_Sprite_Cutin(const std::string& filename);

// A body or a face layer; `packaged` is the last source.
SpritePtr FindCharacterPicture(const std::string& name, const std::function<SpritePtr()>& packaged);
// The sheet that names the pictures of a character with a shared body.
std::optional<std::string> FindCharacterSheet(const std::string& name);

// `folder` ends in a slash.
SpritePtr BuiltInPicture(const std::string& folder, const std::string& name);

}  // namespace orchard
