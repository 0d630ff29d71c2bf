// Compares two pictures as lists of things to draw, without drawing either.
#pragma once

#include "engine/graphics/draw_list.h"

namespace orchard::render {

// A box around every pixel that differs. `before` need not hold its textures any more.
Box Damage(const DrawList& before, const DrawList& after);

}  // namespace orchard::render
