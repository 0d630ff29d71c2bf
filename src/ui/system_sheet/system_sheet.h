// Shows the sheets of the platform's stand-ins: the object "SystemSheet", with the buttons "Accept" and "Dismiss".
#pragma once

#include "platform/local/sheet.h"

namespace orchard {

void PresentSystemSheet(platform::Sheet sheet);

}  // namespace orchard
