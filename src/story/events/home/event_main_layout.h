// The screen "EventMain".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildEventMain(Object& screen);

}  // namespace orchard
