// The looks of the two persistent bars. Each is created hidden.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

Object& CreateHeader();
Object& CreateFooter();

}  // namespace orchard
