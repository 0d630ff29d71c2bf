// The screens "EventData" and "EventFAQ".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildEventData(Object& screen);
void BuildEventFAQ(Object& screen);

}  // namespace orchard
