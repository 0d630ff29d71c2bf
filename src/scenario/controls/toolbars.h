// The buttons of the screen "Main", which follow the state of the play.
#pragma once

#include "scenario/adv_manager.h"

namespace orchard {

// Back log, auto, skip, voice and hide, along the bottom of the message window.
void BuildReadingBar(Object& window, ADVManager& manager);
// The same but hide, along the bottom of the screen while the texts stand in its centre without a window.
void BuildCentredBar(Object& canvas, ADVManager& manager);
// Skip-to-end, the tray and the menu along the top, and the button that brings a hidden window back.
void BuildTopBar(Object& canvas, ADVManager& manager);

}  // namespace orchard
