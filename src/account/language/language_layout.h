// The screen "LanguageSelect".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildLanguageSelect(Object& screen);

}  // namespace orchard
