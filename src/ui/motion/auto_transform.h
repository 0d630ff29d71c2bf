// Components that turn or scale their object in equal steps. Each enabling starts them anew.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// The timing that both share: steps from the second frame on, and the exact end once the time is over.
class SteppedChange : public Component {
 public:
  // In milliseconds, or in frames with `calculationFrameRate`.
  int time = 0;
  bool calculationFrameRate = false;

  bool IsFinished() const { return finished_; }

 protected:
  // Returns the share of the whole change that one step makes.
  float Begin();
  virtual void Step() = 0;
  virtual void Finish() = 0;

 private:
  void OnUpdate() final;
  void OnDisable() final { finished_ = false; }

  int framecount_ = 0;
  bool finished_ = true;
};

// Turns the shorter way from its local angles to the end angles, which are the world's.
class AutoAngle : public SteppedChange {
 public:
  float endanglex = 0;
  float endangley = 0;
  float endanglez = 0;
  // Enabling starts no turn.
  bool noStartAngle = false;

  void StartAutoAngle(float x, float y, float z);

 private:
  void OnCreate() override { initangle_ = Owner().rotation; }
  void OnEnable() override;
  void Step() override;
  void Finish() override { Owner().SetWorldRotation({endanglex, endangley, endanglez}); }

  Angles initangle_;
  Angles step_;
};

class AutoScale : public SteppedChange {
 public:
  float endscalex = 1;
  float endscaley = 1;
  // Enabling starts no scaling.
  bool noStartScale = false;

  void StartAutoScale(float x, float y);

 private:
  void OnCreate() override { initscale_ = Owner().scale; }
  void OnEnable() override;
  void Step() override { Owner().scale += step_; }
  void Finish() override { Owner().scale = {endscalex, endscaley}; }

  Vec2 initscale_;
  Vec2 step_;
};

}  // namespace orchard
