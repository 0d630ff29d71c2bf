// What happens once, before the first screen.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

struct Startup {
  static inline Handle<Object> outFrameObj;

  // The first thing that the process does.
  static void IgnoreFileSizeLimit();
  // Creates the persistent services and asks for the first screen.
  static void RuntimeInit();
};

}  // namespace orchard
