// The screens "EventEndRoute" and "EventEndingAfter".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildEventEndRoute(Object& screen);
void BuildEventEndingAfter(Object& screen);

}  // namespace orchard
