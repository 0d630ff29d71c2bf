// The screen "Menu": the way to every page that the footer does not lead to, and the settings.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildMenu(Object& screen);

}  // namespace orchard
