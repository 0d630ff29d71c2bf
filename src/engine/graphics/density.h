// How many pixels a unit is drawn with.
#pragma once

namespace orchard::render {

// For the graphic whose mesh is being built: glyphs and soft edges are made to suit it.
inline float meshDensity = 1;

}  // namespace orchard::render
