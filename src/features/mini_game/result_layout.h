// The two screens that together show a mini game's result.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildMiniGameResult(Object& screen);
// Lies under the result.
void BuildMiniGameAnimation(Object& screen);

}  // namespace orchard
