// The screen "FREE".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildFree(Object& screen);

}  // namespace orchard
