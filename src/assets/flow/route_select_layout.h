// The screen "RouteSelect": where the name grid and the route tag end. It leads into the game or back to the title.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildRouteSelect(Object& screen);

}  // namespace orchard
