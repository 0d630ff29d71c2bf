// Where the parts of a face find a sprite by its name.
#pragma once

#include <string>

#include "engine/graphics/sprite.h"

namespace orchard {

// The name of the transparent sprite that stands for a state without a drawing.
inline const std::string kNoDrawing = "alphaOnly";

// From the cache that all faces share, else from the built-in face parts, and then cached. Null when there is none.
SpritePtr CachedFacePart(const std::string& name);

// "a_b_c_Atlas" for a face whose name begins with the fields a, b and c; empty when it has fewer.
std::string AtlasNameOf(const std::string& faceName);

}  // namespace orchard
