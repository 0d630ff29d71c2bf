// The prototype's screens.
#pragma once

#include "engine/scene/object.h"

namespace orchard::tools {

void BuildWebTest(Object& screen);
void BuildPrototypeMyPage(Object& screen);
void BuildPrototypeGacha(Object& screen);
void BuildPrototypeError(Object& screen);

}  // namespace orchard::tools
