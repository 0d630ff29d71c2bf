// Components that change the sprite of the image on their object, showing each at its own size.
#pragma once

#include "engine/graphics/image.h"

namespace orchard {

// Cycles through its sprites.
class AutoSpriteChengeAnimation : public Component {
 public:
  std::vector<SpritePtr> anim;
  // How many frames each stays.
  std::vector<int> animTimeFrame;
  int animIndex = 0;

 private:
  void OnStart() override { Show(animIndex); }
  void OnUpdate() override;
  void Show(int index);

  int framecount_ = 0;
};

// Picks one at random at every enabling; an absent one hides the image.
class AutoOnEnableChangeSprite : public Component {
 public:
  std::vector<SpritePtr> sprites;

 private:
  void OnEnable() override;
};

}  // namespace orchard
