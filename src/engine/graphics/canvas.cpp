/*
 * Keeps a canvas at its reference size and scales it to fit its parent, whenever it is enabled and
 * at late updates.
 */
#include "engine/graphics/canvas.h"

#include <algorithm>

namespace orchard {

void Canvas::OnLateUpdate() {
  Object& object = Owner();
  if (!referenceResolution || !object.Parent()) return;
  const Vec2 room = object.Parent()->ActualSize();
  // The smaller ratio fits both ways: 1280 x 720 in a room of 1600 x 1080 gives 1.25 and 1.5, so
  // 1.25.
  const float fit = std::min(room.x / referenceResolution->x, room.y / referenceResolution->y);
  object.SetActualSize(*referenceResolution);
  object.scale = {fit, fit};
}

}  // namespace orchard
