// The panels of the shared dialog. Its buttons are "Dialog/Yes", "Dialog/No", "Dialog/OK" and "Dialog/Close".
#pragma once

#include "core/dialog/my_dialog.h"

namespace orchard {

// Builds the persistent object "Dialog".
MyDialog& CreateDialog();

}  // namespace orchard
