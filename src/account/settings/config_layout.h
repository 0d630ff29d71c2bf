// The screen "Config_Main", which is loaded beside a story or opened from the pad title.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildConfigMain(Object& screen);

}  // namespace orchard
