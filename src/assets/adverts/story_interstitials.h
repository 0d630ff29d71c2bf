// When an interstitial advert follows a main-story scenario.
#pragma once

#include "engine/routine/routine.h"

namespace orchard {

// The first comes on reaching a story's second stage; from then on, one follows every second scenario. Ends once the
// advert is ready to show, or after a few seconds without it.
Routine<> ScheduleInterstitial(int nextStage);

}  // namespace orchard
