/*
 * Cross-fades one picture with the help of a second image behind it. A caller keeps the old
 * content, puts the new one on transparent and then starts a fade, in that order. Fades, their
 * ends and KeepPrevious all raise one counter, and a fade that finds it changed after a wait stops
 * without touching the layer again.
 */
#include "stage/layers/picture_layer.h"

#include "core/play/play_controls.h"

namespace orchard {

void PictureLayer::KeepPrevious() {
  ++changes_;
  back->SetEnabled(true);
  back->sprite = front->sprite;
  back->hideWhenEmpty = front->hideWhenEmpty;
  back->color = front->color;
  back->Owner().size = front->Owner().size;
}

void PictureLayer::Put(const SpritePtr& sprite) {
  if (sprite) {
    front->sprite = sprite;
    front->color = kWhite;
    front->SetNativeSize();
  }
  front->color.a = 0;
}

void PictureLayer::Put(const ColourFill& fill) {
  front->sprite = nullptr;
  // An image without a sprite must still be drawn here, as a plain rectangle of the colour.
  front->hideWhenEmpty = false;
  front->color = fill.colour.WithAlpha(0);
  front->Owner().size = fill.size;
}

Routine<bool> PictureLayer::Run(Fade fade, bool in) {
  const int change = ++changes_;
  if (in && front->sprite) {
    // Decoding can outlast the wait of a frame, and the fade should not run its course on a
    // picture that cannot be drawn yet.
    co_await UntilDecoded({front->sprite->texture});
    if (change != changes_) co_return false;
  }
  for (int count = 0; count < fade.frames && !PlayControls::Hurried(); ++count) {
    // A transition that is running at the first frame ends any fade; one that starts later ends
    // only those that yield.
    if (PlayControls::universal && (count == 0 || fade.yieldsToTransition)) break;
    front->color.a = Clamp01(front->color.a + (in ? fade.step : -fade.step));
    co_await NextFrame();
    if (change != changes_) co_return false;
  }
  in ? Reveal() : Clear();
  co_return true;
}

void PictureLayer::Reveal() { Settle(1); }

void PictureLayer::Clear() {
  // A colour fill stays, transparent, so that a later tag without a file brings it back.
  if (front->sprite) front->hideWhenEmpty = true;
  front->sprite = nullptr;
  Settle(0);
}

void PictureLayer::Settle(float alpha) {
  ++changes_;
  front->color.a = alpha;
  back->sprite = nullptr;
  back->SetEnabled(false);
}

PictureLayer& AddPictureLayer(Object& parent, std::string name, const MaterialPtr& material) {
  Object& object = parent.AddChild(std::move(name));
  const auto addImage = [&](std::string imageName) -> Image& {
    auto& image = object.AddChild(std::move(imageName), at::Size(0, 0)).Add<Image>();
    image.material = material;
    image.hideWhenEmpty = true;
    return image;
  };
  auto& layer = object.Add<PictureLayer>();
  // Added first so that it lies behind the picture.
  layer.back = addImage("Previous");
  layer.front = addImage("Picture");
  layer.Clear();
  return layer;
}

}  // namespace orchard
