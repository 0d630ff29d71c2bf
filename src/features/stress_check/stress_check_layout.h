// The three screens of the stress check.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildStressCheckTop(Object& screen);
void BuildStressCheckMain(Object& screen);
void BuildStressCheckResult(Object& screen);

}  // namespace orchard
