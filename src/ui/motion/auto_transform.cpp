/*
 * Spreads a change of angle or scale evenly over a number of frames. The start methods set the
 * initial state, call `Begin` to reset the count, and store its share of the whole change as
 * `step_`. `OnUpdate` then applies `Step`, and at last `Finish`, which sets the exact end and so
 * removes rounding errors.
 */
#include "ui/motion/auto_transform.h"

#include "ui/motion/duration.h"
#include "ui/utilities/transform_extension.h"

namespace orchard {
namespace {

// From 350 to 10 the direct way is -340, which becomes 20. One full turn at most is corrected.
float ShorterTurn(float from, float to) {
  const float direct = to - from;
  return direct > 180 ? direct - 360 : direct < -180 ? direct + 360 : direct;
}

}  // namespace

float SteppedChange::Begin() {
  framecount_ = 0;
  finished_ = false;
  const float frames = DurationInFrames(time, calculationFrameRate);
  // Without a duration the step is zero, and the second update goes straight to `Finish`.
  return frames > 0 ? 1 / frames : 0;
}

void SteppedChange::OnUpdate() {
  if (!finished_ && framecount_ > 0) {
    // With 10 frames, the counts 1 to 10 make ten steps and the count 11 finishes.
    finished_ = static_cast<float>(framecount_) > DurationInFrames(time, calculationFrameRate);
    finished_ ? Finish() : Step();
  }
  ++framecount_;
}

void AutoAngle::StartAutoAngle(float x, float y, float z) {
  Owner().rotation = initangle_ = {x, y, z};
  const float share = Begin();
  step_ = {ShorterTurn(x, endanglex) * share, ShorterTurn(y, endangley) * share, ShorterTurn(z, endanglez) * share};
}

void AutoAngle::OnEnable() {
  if (!noStartAngle) StartAutoAngle(initangle_.x, initangle_.y, initangle_.z);
}

void AutoAngle::Step() { TransformExtension::AddEulerAngles(Owner(), step_); }

void AutoScale::StartAutoScale(float x, float y) {
  Owner().scale = initscale_ = {x, y};
  step_ = (Vec2{endscalex, endscaley} - initscale_) * Begin();
}

void AutoScale::OnEnable() {
  if (!noStartScale) StartAutoScale(initscale_.x, initscale_.y);
}

}  // namespace orchard
