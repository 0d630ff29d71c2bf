// The screen "Top": the title with START and the take-over panel.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildTop(Object& screen);

}  // namespace orchard
