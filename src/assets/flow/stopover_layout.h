// The screen "Stopover".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildStopover(Object& screen);

}  // namespace orchard
