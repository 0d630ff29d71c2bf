// How a screen carries the present box.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Adds the round button "Presents", with its badge, and the box that it opens. `place` is a square of 88 or more.
Object& AddPresentButton(Object& parent, const Placement& place);
// Gives a button of the screen's own making the badge and the box; its action is `OpenPresentBox`.
void AddPresentBox(Object& button);
// Opens the box that the screen carries.
void OpenPresentBox();

}  // namespace orchard
