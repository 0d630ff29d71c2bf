// What fills a window that has another shape than the game's frame.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Builds the persistent object "OutFrameCanvas".
Object& CreateOuterFrame();

}  // namespace orchard
