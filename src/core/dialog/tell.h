// The OK dialog that a flow shows in passing, with the input gate handled as the caller says.
#pragma once

#include <string>

#include "engine/routine/routine.h"

namespace orchard {

enum class GateDuringOK {
  Untouched,  // the caller's input is on already
  HeldOn,     // on while it shows; afterwards as it was last switched
  OnAfter,    // on while it shows, and switched on for good a frame after it closes
};

// Ends when the player has closed it.
Routine<> TellOK(std::string text, GateDuringOK gate);

}  // namespace orchard
