// Where the frame lies in the window.
#pragma once

#include "engine/graphics/draw_list.h"

namespace orchard::render {

// Absent while no display is open, and for one that takes the frame's size.
inline std::optional<Vec2> windowPixels;

Box WindowBox();
Box FrameBox();
// Stretches `rect` over `box`.
Affine Mapping(const Rect& rect, const Box& box);
// The pixels that a render target of `size` units has at the display's density.
Box TargetBox(Vec2 size);

}  // namespace orchard::render
