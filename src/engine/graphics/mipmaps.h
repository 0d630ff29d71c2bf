// The smaller copies of a picture that the device samples when it shows smaller than it is.
#pragma once

#include "engine/graphics/texture.h"

namespace orchard::render {

// Half the width and height, rounded down but at least one; each pixel is the mean of the two by two that it covers,
// which is right for premultiplied pixels. An odd last row or column is left out, as the device's own levels do.
Bitmap HalfSize(const Bitmap& bitmap);

}  // namespace orchard::render
