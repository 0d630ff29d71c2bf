// The two kinds of pop-up that the economy uses. The corner button and the pad's cancel button close both.
#pragma once

#include "ui/kit/page.h"

namespace orchard {

// Part of a screen: built hidden, and hidden again by closing.
kit::PopUpParts KeptPopUp(Object& screen, std::string name, const kit::Words& title, Vec2 size, bool footer = true);
// Made over the active screen, and destroyed by closing.
kit::PopUpParts PassingPopUp(std::string name, const kit::Words& title, Vec2 size, bool footer = true);

// Does what the pop-up's corner button does.
kit::Action Closing(const kit::PopUpParts& popUp);
// Also runs `action` when the pop-up is closed.
void OnClosing(const kit::PopUpParts& popUp, kit::Action action);

}  // namespace orchard
