// Shows a sprite at its own size.
#pragma once

#include "engine/graphics/image.h"

namespace orchard {

inline void ShowAtNativeSize(const Handle<Image>& image, SpritePtr sprite) {
  if (!image) return;
  image->sprite = std::move(sprite);
  image->SetNativeSize();
}

}  // namespace orchard
