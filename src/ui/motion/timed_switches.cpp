/*
 * Counts updates and compares the count with delays to show or hide objects. `OnEnable` resets the
 * counts, and the flags `canUpdate_` and `countstart_` tell whether a run is going on.
 */
#include "ui/motion/timed_switches.h"

#include <algorithm>

#include "ui/motion/duration.h"
#include "ui/utilities/visibility.h"

namespace orchard {
namespace {

// Pairs the lists by index and ignores the surplus of the longer one. An object past its delay is
// set again in each call, not just once.
void SwitchThoseDue(const std::vector<Handle<Object>>& objects, const std::vector<int>& delays, int frame, bool shown) {
  for (size_t i = 0; i < std::min(objects.size(), delays.size()); ++i) {
    if (frame >= delays[i]) SetShown(objects[i], shown);
  }
}

}  // namespace

void ObjectActive::OnEnable() {
  canUpdate_ = true;
  frame_ = 0;
  SetShown(obj, false);
}

void ObjectActive::OnUpdate() {
  if (!canUpdate_) return;
  const int now = frame_++;
  if (zeroFrameNoUpdate && now == 0) return;
  SwitchThoseDue(obj, delayframe, now, true);
  // The last object alone decides, so it needs the longest delay: those due after it would never
  // show. An empty list or an absent last object ends the run at once.
  canUpdate_ = !obj.empty() && obj.back() && !obj.back()->IsActiveSelf();
  if (!canUpdate_ && endDisable) SetEnabled(false);
}

void ObjectInactive::OnEnable() {
  canUpdate_ = true;
  frame_ = 0;
}

void ObjectInactive::OnUpdate() {
  if (!canUpdate_) return;
  SwitchThoseDue(obj, delayframe, frame_, false);
  canUpdate_ = !delayframe.empty() && frame_ < delayframe.back();
  ++frame_;
}

void AutoDisable::StartDisable() {
  // A call while the count is running does not restart it.
  if (!std::exchange(countstart_, true)) framecount_ = 0;
}

void AutoDisable::OnEnable() {
  if (!noStartDisable) return;
  countstart_ = true;
  framecount_ = 0;
}

void AutoDisable::OnUpdate() {
  if (static_cast<float>(framecount_) >= DurationInFrames(time)) Owner().SetActive(false);
  if (countstart_) ++framecount_;
}

}  // namespace orchard
