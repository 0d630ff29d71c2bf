// The look of the screen "Main", and the links between its parts.
#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace orchard {

// `openMenu` builds the in-story menu under its argument and slides it in.
void BuildMain(Object& screen, std::function<Object&(Object& parent)> openMenu);

}  // namespace orchard
