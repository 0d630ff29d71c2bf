// The look of the page that explains the controls.
#pragma once

#include "scenario/controls/operation_guide.h"

namespace orchard {

OperationGuide& BuildOperationGuide(Object& parent);

}  // namespace orchard
