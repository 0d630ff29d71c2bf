// Walks the object tree and writes down what it shows. Nothing here needs a graphics context.
#pragma once

#include "engine/graphics/canvas.h"
#include "engine/graphics/draw_list.h"

namespace orchard::render {

// The window's picture. The cameras whose targets it shows are recorded along the way. The list is written into
// `reused`, whose room is kept: a list of a few thousand items costs more to allocate afresh than to record.
DrawList RecordWorld(DrawList reused = {});
// Records the camera that draws into `texture`, if there is one.
void RecordTarget(const TexturePtr& texture);

}  // namespace orchard::render
