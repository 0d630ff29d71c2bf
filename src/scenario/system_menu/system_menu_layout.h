// The look of the in-story menu.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Builds the menu and slides it in. It destroys itself when the player closes it.
Object& OpenSystemMenu(Object& parent);

}  // namespace orchard
