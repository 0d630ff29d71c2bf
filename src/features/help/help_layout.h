// The help and the frequently asked questions, each under a resident's tip.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildHelp(Object& screen);
void BuildFAQ(Object& screen);

}  // namespace orchard
