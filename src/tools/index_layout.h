// The screen from which every tool is opened.
#pragma once

#include "engine/scene/object.h"

namespace orchard::tools {

void BuildToolIndex(Object& screen);

}  // namespace orchard::tools
