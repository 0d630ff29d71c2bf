#include "app/launch.h"

#include "core/config.h"
#include "engine/base/frame_time.h"

namespace orchard {

void Startup::RuntimeInit() {
  frame::verticalSync = true;
  Config::LoadConfig();
}

}  // namespace orchard
