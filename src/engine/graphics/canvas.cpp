#include "engine/graphics/canvas.h"

#include <algorithm>

#include "engine/graphics/recorder.h"

namespace orchard {

void Canvas::OnLateUpdate() {
  Object& object = Owner();
  if (!referenceResolution || !object.Parent()) return;
  const Vec2 room = object.Parent()->ActualSize();
  const float fit = std::min(room.x / referenceResolution->x, room.y / referenceResolution->y);
  object.SetActualSize(*referenceResolution);
  object.scale = {fit, fit};
}

void Camera::SetTarget(TexturePtr target) {
  if (target == target_) return;
  if (target_ && IsRunning()) render::Freeze(*this);
  target_ = std::move(target);
  render::RegisterCamera(*this);
}

void Camera::OnEnable() { render::RegisterCamera(*this); }

}  // namespace orchard
