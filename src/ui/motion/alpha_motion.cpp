/*
 * Steps the alphas that `ForEachAlpha` finds by `addalpha` a frame, once the delay has passed.
 * `Restart` writes back the remembered alpha and then calls `Inherit`, which must come last for
 * the other object's value to win. `Step` reports the end through `animationend_`. The update
 * after that lowers `Config::upDateStop`, or, with `endDisable`, disables the component and leaves
 * the lowering to `OnDisable`.
 */
#include "ui/motion/alpha_motion.h"

#include <algorithm>

#include "core/config.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"

namespace orchard {

template <typename Visit>
void AlphaMotion::ForEachAlpha(const Visit& visit) {
  if (auto* group = _canvasgroup ? Owner().Get<GroupAlpha>() : nullptr) visit(group->alpha);
  if (auto* image = _image ? Owner().Get<Graphic>() : nullptr) visit(image->color.a);
}

void AlphaMotion::InitAlphaUpdate() {
  // With both targets chosen the image is visited last, so its alpha is the one remembered for
  // both.
  ForEachAlpha([&](float alpha) { initalpha_ = alpha; });
}

void AlphaMotion::OnCreate() {
  InitAlphaUpdate();
  Inherit();
}

void AlphaMotion::Restart() {
  framecount_ = 0;
  animationend_ = releasedInput_ = false;
  ForEachAlpha([&](float& alpha) { alpha = initalpha_; });
  Inherit();
}

void AlphaMotion::Inherit() {
  if (!inheritance || !inheritanceObject) return;
  const auto copy = [&]<typename Part, typename Value>(Value Part::* field) {
    const auto* theirs = inheritanceObject->Get<Part>();
    if (auto* own = Owner().Get<Part>(); own && theirs) own->*field = theirs->*field;
  };
  if (_canvasgroup) copy(&GroupAlpha::alpha);
  // This takes over the whole colour, not just its alpha.
  if (_image) copy(&Graphic::color);
  if (motiontype == kLoop) copy(&AlphaMotion::addalpha);
}

void AlphaMotion::OnUpdate() {
  if (animationend_ && endDisable) return SetEnabled(false);
  // The first update never fades, even without a delay. With a delay of 3 the counts 0, 1 and 2
  // return here, and the fourth update makes the first step.
  if (framecount_++ < std::max(delay, 1)) return;
  if (!animationend_) {
    if (motiontype == kShow || motiontype == kHide) Config::upDateStop = true;
    ForEachAlpha([&](float& alpha) { Step(alpha); });
  } else if (!std::exchange(releasedInput_, true)) {
    Config::upDateStop = false;
  }
}

void AlphaMotion::Step(float& alpha) {
  switch (motiontype) {
    case kShow:
      alpha = std::min(alpha + addalpha, alphaMax);
      animationend_ |= alpha == alphaMax;
      break;
    case kHide:
      alpha = std::max(alpha - addalpha, 0.0f);
      animationend_ |= alpha == 0;
      break;
    case kLoop:
      alpha += addalpha;
      // Only the bound ahead is tested. With a maximum of 1, a step of 0.01 from 0.995 gives
      // 1.005, which is cut to 1, and `addalpha` becomes -0.01.
      if (addalpha > 0 ? alpha >= alphaMax : addalpha < 0 && alpha <= alphaMin) {
        alpha = addalpha > 0 ? alphaMax : alphaMin;
        addalpha = -addalpha;
      }
      break;
    default: break;
  }
}

void AlphaMotion::OnDisable() {
  animationend_ = false;
  Config::upDateStop = false;
}

}  // namespace orchard
