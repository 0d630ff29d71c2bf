/*
 * Places the object afresh in each update of a running move, from `framecount_` and the two ends
 * of the current leg. `Step` draws first and `CountFrame` counts afterwards, so a leg starts at
 * its very beginning. When a leg's frames are used up, `EndLeg` either finishes the move or sets
 * up the next leg and its pauses, during which `framecount_` stands still. `SlideAway` is a
 * separate routine that does not use this count.
 */
#include "ui/motion/auto_move.h"

#include <cmath>

#include "engine/routine/waits.h"
#include "ui/motion/duration.h"
#include "ui/utilities/transform_extension.h"
#include "ui/utilities/visibility.h"

namespace orchard {

// With a length of 3, the counts 0, 1 and 2 keep it active. The fourth tick ends it and sets the
// count back to 0 for the next pause.
void AutoMove::Pause::Tick(int length) {
  active = count < length;
  count = active ? count + 1 : 0;
}

void AutoMove::OnCreate() {
  if (!noStartMove) initpos_ = Owner().LocalPosition();
  JoinTwin();
}

void AutoMove::OnEnable() {
  returning_ = reverse;
  if (!noStartMove) {
    moveposend_ = false;
    framecount_ = 0;
    if (!noInitPos) Owner().SetLocalPosition(initpos_);
  }
  JoinTwin();
  if (std::exchange(firstPosIsEndPos, false)) {
    // One frame past the leg's length, so that the next `Step` of a running move ends the leg
    // instead of drawing it from its start.
    framecount_ = static_cast<int>(DurationInFrames(time, calculationFrameRate) + 1);
    Owner().SetLocalPosition(EndPosition());
  }
}

void AutoMove::JoinTwin() {
  if (!InheritanceObject) return;
  Owner().SetLocalPosition(InheritanceObject->LocalPosition());
  if (auto* twin = InheritanceObject->Get<AutoMove>()) {
    // The link is made mutual: whichever of the two is enabled later takes up the other's position
    // and count.
    twin->InheritanceObject = Owner();
    framecount_ = twin->framecount_;
  }
}

void AutoMove::StartAutoMove(float x, float y) {
  moveposend_ = false;
  framecount_ = 0;
  initpos_ = {x, y};
  Owner().SetLocalPosition(initpos_);
}

void AutoMove::OnUpdate() {
  if (!moveposend_) {
    Step();
  } else if (endDisable) {
    SetEnabled(false);
  }
  CountFrame();
}

void AutoMove::CountFrame() {
  if (pause_.active) {
    pause_.Tick(delayFrame);
  } else if (longPause_.active || legsSinceLongPause_ >= loopDelayTiming) {
    // Even with a length of 0 this tick takes one frame in which `framecount_` does not advance.
    longPause_.Tick(loopDelayFrame);
    if (!longPause_.active) legsSinceLongPause_ = 0;
  } else {
    ++framecount_;
  }
}

void AutoMove::Step() {
  const Vec2 from = returning_ ? EndPosition() : initpos_;
  const Vec2 to = returning_ ? initpos_ : EndPosition();
  const float frames = DurationInFrames(time, calculationFrameRate);
  // Tested before the division below, so a duration of 0 lands on the target at once.
  if (static_cast<float>(framecount_) >= frames) {
    Owner().SetLocalPosition(to);
    return EndLeg();
  }
  const float t = static_cast<float>(framecount_) / frames;
  // The eased curve wins when both are set. A quarter of the way through the time, it has covered
  // 0.0625 * 2.5, about 16% of the distance.
  Owner().SetLocalPosition(smoothDamp && !smoothStep ? Spring(to)
                                                     : Lerp(from, to, smoothStep ? t * t * (3 - 2 * t) : t));
}

// One frame of a critically damped spring, in closed form.
Vec2 AutoMove::Spring(Vec2 target) {
  // A quarter of the leg's time, in seconds. Started from rest, the spring has then closed all but
  // about 0.3% of the distance when the leg ends, so the final jump to the target is small.
  const float smoothTime = static_cast<float>(time) * 0.25f / (calculationFrameRate ? 60 : 1000);
  const float stiffness = 2 / smoothTime;
  const float decay = std::exp(-stiffness * frame::Delta());
  const Vec2 away = Owner().LocalPosition() - target;
  const Vec2 drift = (velocity_ + away * stiffness) * frame::Delta();
  velocity_ = (velocity_ - drift * stiffness) * decay;
  return target + (away + drift) * decay;
}

void AutoMove::EndLeg() {
  if (reverseloop == loop) {
    moveposend_ = !loop;
    return;
  }
  ++legsSinceLongPause_;
  // A round is one leg when looping, but ends with the returning leg when alternating. This must
  // read `returning_` before the next line flips it.
  pause_.active |= loop || returning_;
  returning_ ^= reverseloop;
  framecount_ = smoothStep ? 1 : 0;
}

void AutoMove::AutoMoveDisable(int x, int y, int duration) {
  Start(SlideAway({static_cast<float>(x), static_cast<float>(y)}, DurationInFrames(duration, calculationFrameRate)));
}

Routine<> AutoMove::SlideAway(Vec2 target, float frames) {
  // Measured once, so the steps are equal: 100 units in 4 frames make 25 a frame. Setting the
  // target after the loop removes rounding errors, and also covers a duration of 0, where the loop
  // is skipped.
  const Vec2 way = target - Owner().LocalPosition();
  for (int count = 0; static_cast<float>(count) < frames; ++count) {
    TransformExtension::AddLocalPosition(Owner(), way / frames);
    co_await NextFrame();
  }
  Owner().SetLocalPosition(target);
  Owner().SetActive(false);
  SetShown(_disableOnObject, true);
}

}  // namespace orchard
