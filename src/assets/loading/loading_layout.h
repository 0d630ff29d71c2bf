// The screen "Loading".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildLoading(Object& screen);

}  // namespace orchard
