// The screen of the still editor.
#pragma once

#include "engine/scene/object.h"

namespace orchard::tools {

void BuildStillEditor(Object& screen);

}  // namespace orchard::tools
