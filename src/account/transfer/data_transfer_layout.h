// The screen "DateTransfer".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildDateTransfer(Object& screen);

}  // namespace orchard
