// The table of screens.
#pragma once

namespace orchard {

void RegisterScreens();

}  // namespace orchard
