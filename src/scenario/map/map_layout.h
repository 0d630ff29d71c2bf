// The look of the screen "Map".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildMap(Object& screen);

}  // namespace orchard
