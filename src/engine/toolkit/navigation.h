// Finds the control that keys and pad should go to.
#pragma once

#include "engine/toolkit/control.h"
#include "engine/toolkit/focus.h"

namespace orchard::navigation {

// The topmost running trap.
FocusTrap* CurrentTrap();
// The trap's object, or the world when there is none.
Object& Scope();

// Nothing lies over it; what a list has scrolled out of sight counts as lying where the list does.
bool IsUncovered(const Object& object);

Control* First();
Control* Next(const Control& from, Direction direction);

}  // namespace orchard::navigation
