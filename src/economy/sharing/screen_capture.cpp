/*
 * Writes the screen to a PNG, either for a caller who waits for the file or as a component that
 * removes itself after one picture. Both share one routine that first waits for the end of the
 * frame.
 */
#include "economy/sharing/screen_capture.h"

#include "engine/base/frame_time.h"
#include "engine/graphics/display.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"

namespace orchard {
namespace {

constexpr double kLatencyLimit = 5;

Routine<> WriteScreen(std::string file) {
  co_await EndOfFrame();
  files::Write(file, EncodePng(display::Capture()));
}

}  // namespace

Routine<bool> CaptureScreen(Handle<Component> owner, std::string file) {
  // The wait below takes the file's existence as success, so an older picture would end it at
  // once.
  files::Delete(file);
  owner->Start(WriteScreen(file));
  const double limit = frame::RealSeconds() + kLatencyLimit;
  co_await Until([&] { return files::Exists(file) || frame::RealSeconds() >= limit; });
  co_return files::Exists(file);
}

void ScreenCapture::OnCreate() { Start(Take()); }

Routine<> ScreenCapture::Take() {
  co_await Until([awake_time = frame::Seconds()] { return frame::Seconds() - awake_time > wakeUpTime; });
  if (ResultHandler) ResultHandler();
  co_await WriteScreen(Filename);
  DestroyComponent(this);
}

}  // namespace orchard
