// What a finished scenario leaves for the home and story screens to tell.
#pragma once

#include "engine/routine/routine.h"

namespace orchard {

// Shows the tip if one is due, and ends when it is closed.
Routine<> ShowDueTip();
// Keeps the review prompt away for its usual time.
void PutReviewOff();

}  // namespace orchard
