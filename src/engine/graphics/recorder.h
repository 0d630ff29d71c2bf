// Walks the object tree and writes down what it shows. Nothing here needs a graphics context.
#pragma once

#include "engine/graphics/canvas.h"
#include "engine/graphics/draw_list.h"

namespace orchard::render {

// Lets the walk know of the camera for as long as it exists.
void RegisterCamera(Camera& camera);

// The window's picture. The cameras whose targets it shows are recorded along the way.
DrawList RecordWorld();
// Records the camera that draws into `texture`, if there is one.
void RecordTarget(const TexturePtr& texture);
// Gives the camera's target the picture of this moment, cut loose from the targets that show in it.
void Freeze(const Camera& camera);

}  // namespace orchard::render
