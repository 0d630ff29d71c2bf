// The pop-ups that fall due on the home and story screens.
#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/object.h"

namespace orchard {

// Shows the tip if one is due, and ends when it is closed.
Routine<> ShowDueTip();
// Opens the pop-up of the affection that the last scenario brought, if it is due; empty when it is not.
Handle<Object> OpenDueGain();
// Keeps the review prompt away for its usual time.
void PutReviewOff();
// True once in an installation: it sets and saves that preference.
bool IsFirstTime(const char* key);

}  // namespace orchard
