// How a screen offers sharing.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Adds the round button "Share". It offers a post about the game, a post of the screen, and the phone's share sheet.
// `place` is a square of 88 or more.
Object& AddShareButton(Object& parent, const Placement& place);

}  // namespace orchard
