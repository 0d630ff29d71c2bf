// The screens of the two scenario editors.
#pragma once

#include "engine/scene/object.h"

namespace orchard::tools {

void BuildStoryEditor(Object& screen);
void BuildRouteScenarioEditor(Object& screen);

}  // namespace orchard::tools
