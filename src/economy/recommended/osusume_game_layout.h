// The screen "OsusumeGame".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildOsusumeGame(Object& screen);

}  // namespace orchard
