// A device whose preferences could not be read may have had an account that a new one would hide.
#pragma once

#include "engine/routine/routine.h"

namespace orchard {

// Tells the player why the saved data is gone and asks whether to begin again with a new account. On no, it opens the
// title's take-over panel, where the account can come back with its transfer code, and gives false.
Routine<bool> AgreeToNewAccount();

}  // namespace orchard
