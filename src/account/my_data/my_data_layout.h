// The screen "MyDate".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildMyDate(Object& screen);

}  // namespace orchard
