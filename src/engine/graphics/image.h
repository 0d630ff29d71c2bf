// Graphics that show a sprite or a bare texture.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

namespace orchard {

// Without a sprite, a solid rectangle.
class Image : public Graphic {
 public:
  enum class Fit {
    kStretch,
    kContain,  // keeps the aspect, whole
    kCover,    // keeps the aspect, cropped to the rectangle
    kSliced,   // keeps the sprite's border, shrinking it when the rectangle is smaller
  };
  enum class FillFrom { kLeft, kRight, kBottom, kTop };

  SpritePtr sprite;
  // Shown instead of `sprite` while set; controls show their state with it.
  SpritePtr stateSprite;
  Fit fit = Fit::kStretch;
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::kLeft;
  // Draws nothing, rather than a rectangle, while there is no sprite.
  bool hideWhenEmpty = false;
  // Rounds the picture's corners.
  float cornerRadius = 0;
  // When set, the colour runs from `color` at the top to `color` times this at the bottom.
  std::optional<Color> bottomShade;

  void SetNativeSize();

  void BuildMesh(const Rect& rect, Mesh& mesh) override;
  TexturePtr MainTexture() const override;
};

class RawImage : public Graphic {
 public:
  TexturePtr texture;

  void SetNativeSize();

  TexturePtr MainTexture() const override { return texture; }
};

}  // namespace orchard
