/*
 * Captures the screen into one fixed file and opens the share sheet only if that file exists,
 * holding an InputPause until the routine ends.
 */
#include "economy/sharing/share_controller.h"

#include "core/input_pause.h"
#include "economy/sharing/screen_capture.h"
#include "engine/storage/folders.h"
#include "platform/services.h"

namespace orchard {

Routine<> ShareController::ShareRoutine() {
  const InputPause pause;
  const std::string path = folders::Data() + "/image.png";
  if (co_await CaptureScreen(this, path)) platform::GetShareSheet().Share({.image = path});
}

}  // namespace orchard
