// Ends the joined event when its time has run out.
#pragma once

#include "engine/routine/routine.h"

namespace orchard::QARVMainSystem {

// Run it after "event/status". True when it ended the event and left a note for the notices; input then stays off.
Routine<bool> CheckEventLimitOver();

}  // namespace orchard::QARVMainSystem
