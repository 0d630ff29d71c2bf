// The screens "Trade" and "Tech".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildTrade(Object& screen);
void BuildTech(Object& screen);

}  // namespace orchard
