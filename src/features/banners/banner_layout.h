// How a screen carries the banners.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Adds the carousels "Banners" and "LinkBanners". The pictures are scaled to the width of their place.
void AddBanners(Object& parent, const Placement& scenePlace, const Placement& linkPlace);

}  // namespace orchard
