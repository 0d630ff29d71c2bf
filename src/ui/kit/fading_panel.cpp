#include "ui/kit/fading_panel.h"

#include <algorithm>

#include "engine/graphics/canvas.h"

namespace orchard::kit {

void FadingPanel::Steer(AlphaMotion::Type type) {
  motion->motiontype = type;
  Owner().Get<GroupAlpha>()->interactable = type == AlphaMotion::kShow;
}

void FadingPanel::Show() {
  // A panel that is still fading out begins anew.
  if (motion->motiontype == AlphaMotion::kHide) Owner().SetActive(false);
  Owner().SetActive(true);
}

void FadingPanel::Hide() {
  if (!IsRunning()) return Owner().SetActive(false);
  Steer(AlphaMotion::kHide);
  motion->SetAnimationEnd(false);
}

void FadingPanel::OnUpdate() {
  if (motion->motiontype == AlphaMotion::kHide && motion->GetAnimationEnd()) Owner().SetActive(false);
}

FadingPanel& Fading(Object& object, int frames) {
  const BuildScope building;
  auto* group = object.Get<GroupAlpha>();
  (group ? *group : object.Add<GroupAlpha>()).alpha = 0;
  auto& motion = object.Add<AlphaMotion>();
  motion._canvasgroup = true;
  motion.motiontype = AlphaMotion::kShow;
  motion.addalpha = 1 / static_cast<float>(std::max(frames, 1));
  return object.Add<FadingPanel>(motion);
}

}  // namespace orchard::kit
