// The screen that uploads and synchronises resource files.
#pragma once

#include "engine/scene/object.h"

namespace orchard::tools {

void BuildResources(Object& screen);

}  // namespace orchard::tools
