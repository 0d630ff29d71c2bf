// The screen of the script-test title.
#pragma once

#include "engine/scene/object.h"

namespace orchard::tools {

void BuildScriptWorkTitle(Object& screen);

}  // namespace orchard::tools
