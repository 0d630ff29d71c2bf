// The screen "LoginBonus".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildLoginBonus(Object& screen);

}  // namespace orchard
