// The look of the screen "Main", and the links between its parts.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildMain(Object& screen);

}  // namespace orchard
