// Finds what the pointer meets.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// The topmost object that a press at that world point meets.
Object* HitTest(Vec2 point);

}  // namespace orchard
