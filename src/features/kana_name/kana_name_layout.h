// The screen on which a name is spelled by pad.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildKanaName(Object& screen);

}  // namespace orchard
