/*
 * Shakes the picture or moves the camera for one action word, frame by frame. The two work on
 * different objects, so a shake leaves the camera's place alone. Both stop early when the reader
 * hurries, yet still finish on their exact end position.
 */
#include "stage/layers/screen_motions.h"

#include "core/play/play_controls.h"
#include "stage/script/tag_values.h"
#include "stage/timing.h"

namespace orchard {
namespace {

constexpr std::pair<std::string_view, int> kShakes[] = {{"ガクガク", 3}, {"ガクガク大", 5}, {"カメラガクガク", 10}};

}  // namespace

Routine<> ScreenMotions::EnvAction(std::string tmp, std::string action) {
  TagValues values(tmp);
  const int frames = values.Frames().value_or(kOpenEndedFrames);
  Vec2 target = cameraLayer->position;
  // The layer moves against the camera: an xpos of 100 puts it at -100. An axis that is not given
  // keeps its place.
  if (const auto x = values.Whole(" xpos")) target.x = -static_cast<float>(*x);
  if (const auto y = values.Whole(" ypos")) target.y = -static_cast<float>(*y);
  values.Whole(" zpos");  // must be a number, although the stage is flat
  const bool eased = std::trunc(values.Decimal(" accel").value_or(0)) == kEasedAccel;
  if (!values.Accept()) co_return;

  for (const auto& [word, amplitude] : kShakes) {
    // The whole word must match, since the first one is also the beginning of the second.
    if (action == word) co_await Shake(amplitude, frames);
  }
  if (action == "カメラ移動") co_await MoveCamera(target, frames, eased);
  co_await NextFrame();
}

void ScreenMotions::Restore(Vec2 camera) {
  surface->position = {};
  cameraLayer->position = camera;
}

Routine<> ScreenMotions::Shake(int amplitude, int frames) {
  for (int count = 0; count < frames && !PlayControls::Hurried(); ++count) {
    surface->position = Jitter(amplitude);
    co_await NextFrame();
  }
  surface->position = {};
}

Routine<> ScreenMotions::MoveCamera(Vec2 target, int frames, bool eased) {
  const Vec2 start = cameraLayer->position;
  const auto length = static_cast<float>(frames);
  EasedPath path(start, target, length);
  for (int count = 0; count < frames && !PlayControls::Hurried(); ++count) {
    cameraLayer->position =
        eased ? path.Next() : start + Truncated((target - start) / length * static_cast<float>(count));
    co_await NextFrame();
  }
  cameraLayer->position = target;
}

}  // namespace orchard
