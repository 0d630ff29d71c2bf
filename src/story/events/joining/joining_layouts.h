// The screens "Event" and "EventRoute".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildEventList(Object& screen);
void BuildEventRoute(Object& screen);

}  // namespace orchard
