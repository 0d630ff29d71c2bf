// Small components that look after the sprites of images.
#pragma once

#include <vector>

#include "engine/graphics/image.h"

namespace orchard {

// Puts the sprite on the image and gives the image the sprite's size.
void ShowAtNativeSize(Image& image, SpritePtr sprite);

// The now-loading indicator: one image of a row is highlighted, and the highlight steps on every 15 frames.
class nowloading : public Component {
 public:
  std::vector<Handle<Image>> images;
  SpritePtr white;
  SpritePtr orange;

 protected:
  void OnUpdate() override;

 private:
  int framecount = 0;
  int prevImageCur = -1;
  int nowImageCur = -1;
};

// Puts `sprite` back each time the object is shown.
class ImageResetOnEnable : public Component {
 public:
  SpritePtr sprite;

 protected:
  void OnEnable() override;
};

// Shows what `copyImage` shows, when it is created and each time it is shown.
class SpriteCopy : public Component {
 public:
  Handle<Image> copyImage;

 protected:
  void OnCreate() override { OnEnable(); }
  void OnEnable() override;
};

// Lets go of the sprite of its own image when the object is destroyed.
class OnDestroyImageDestroy : public Component {
 protected:
  void OnDestroy() override;
};

// The same for the images below the object.
class OnDestroyImageDestroyFindChild : public Component {
 protected:
  void OnDestroy() override;
};

// Detaches the object's camera from its texture when the object is destroyed.
class CameraTargetTextureUnLoad : public Component {
 protected:
  void OnDestroy() override;
};

// Enters its sprites in the file service's shared sprite cache.
class SpriteManager : public Component {
 public:
  std::vector<SpritePtr> spritesList;

 protected:
  void OnStart() override;
};

// Keeps one sprite loaded for as long as its screen is.
class CacheTest : public Component {
 public:
  SpritePtr sprite;
};

}  // namespace orchard
