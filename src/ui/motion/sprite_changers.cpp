/*
 * Puts sprites on the object's image, either in turn by a frame count or by a random draw. `Show`
 * is the single place where the animation changes sprite and restarts its count.
 */
#include "ui/motion/sprite_changers.h"

#include "engine/base/random.h"
#include "ui/utilities/native_sprite.h"

namespace orchard {

void AutoSpriteChengeAnimation::Show(int index) {
  if (anim.empty()) return;
  // An index past the end wraps to 0, which closes the cycle.
  animIndex = index >= 0 && index < std::ssize(anim) ? index : 0;
  framecount_ = 0;
  ShowAtNativeSize(Owner().Get<Image>(), anim[animIndex]);
}

void AutoSpriteChengeAnimation::OnUpdate() {
  // A sprite without an entry in `animTimeFrame` stays for good.
  if (animIndex < std::ssize(animTimeFrame) && framecount_ >= animTimeFrame.at(animIndex)) Show(animIndex + 1);
  ++framecount_;
}

void AutoOnEnableChangeSprite::OnEnable() {
  if (sprites.empty()) return;
  const Handle<Image> image = Owner().Get<Image>();
  ShowAtNativeSize(image, sprites[random::Range(0, static_cast<int>(sprites.size()))]);
  image->SetEnabled(image->sprite != nullptr);
}

}  // namespace orchard
