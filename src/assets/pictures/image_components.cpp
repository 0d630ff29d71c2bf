/*
 * Sets, restores or releases sprites and a camera target when the engine creates, enables, updates
 * or destroys an object.
 */
#include "assets/pictures/image_components.h"

#include "assets/files/file_manager.h"
#include "engine/graphics/canvas.h"

namespace orchard {
namespace {

constexpr int kFramesPerHighlight = 15;

// Only this image's reference goes; the sprite lives on while another holder has it.
void ClearSprite(const Object& object) {
  if (Image* image = object.Get<Image>()) image->sprite.reset();
}

}  // namespace

void ShowAtNativeSize(Image& image, SpritePtr sprite) {
  image.sprite = std::move(sprite);
  image.SetNativeSize();
}

void nowloading::OnUpdate() {
  // The count is tested before it grows, so the first update already highlights an image, and the
  // next step comes 15 updates later.
  if (framecount++ % kFramesPerHighlight != 0 || images.empty()) return;
  // With three images the highlight runs 0, 1, 2, 0. On the first step the previous index is -1,
  // so there is no image to turn white.
  prevImageCur = std::exchange(nowImageCur, (nowImageCur + 1) % static_cast<int>(images.size()));
  ShowAtNativeSize(*images[nowImageCur], orange);
  if (prevImageCur != -1) ShowAtNativeSize(*images[prevImageCur], white);
}

void ImageResetOnEnable::OnEnable() {
  if (Image* image = Owner().Get<Image>()) ShowAtNativeSize(*image, sprite);
}

void SpriteCopy::OnEnable() {
  // Copies the sprite as it is now; a later change of copyImage shows only after the next
  // enabling.
  if (Image* image = Owner().Get<Image>(); image && copyImage) ShowAtNativeSize(*image, copyImage->sprite);
}

void OnDestroyImageDestroy::OnDestroy() { ClearSprite(Owner()); }

void OnDestroyImageDestroyFindChild::OnDestroy() {
  for (const Object* descendant : Owner().Descendants()) ClearSprite(*descendant);
}

void CameraTargetTextureUnLoad::OnDestroy() {
  if (Camera* camera = Owner().Get<Camera>()) camera->SetTarget(nullptr);
}

void SpriteManager::OnStart() { FileManager::AddSpriteDic(spritesList); }

}  // namespace orchard
