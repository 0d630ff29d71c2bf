// Fades the group alpha or the image on its object, one step a frame.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Each enabling starts the fade anew. Showing and hiding raise `Config::upDateStop` while they run.
class AlphaMotion : public Component {
 public:
  enum Type : uint8_t { kNone, kShow, kHide, kLoop };

  uint8_t motiontype = kNone;
  // What it fades.
  bool _canvasgroup = false;
  bool _image = false;
  float addalpha = 0.01f;
  // Only a loop heeds the lower bound; hiding ends at 0.
  float alphaMin = 0;
  float alphaMax = 1;
  // In frames.
  int delay = 0;
  // It disables itself when the fade ends.
  bool endDisable = false;
  // It starts from that object's alpha, and loops in step with it.
  bool inheritance = false;
  Handle<Object> inheritanceObject;

  bool GetAnimationEnd() const { return animationend_; }
  // False lets another fade run after `motiontype` was changed.
  void SetAnimationEnd(bool ended) { animationend_ = ended; }
  // Its sign is a loop's direction.
  float GetAddAlpha() const { return addalpha; }
  // Later restarts begin at the present alpha.
  void InitAlphaUpdate();
  void Restart();

 private:
  void OnCreate() override;
  void OnEnable() override { Restart(); }
  void OnUpdate() override;
  void OnDisable() override;

  template <typename Visit>
  void ForEachAlpha(const Visit& visit);
  void Inherit();
  void Step(float& alpha);

  float initalpha_ = 0;
  int framecount_ = 0;
  bool animationend_ = false;
  bool releasedInput_ = false;
};

}  // namespace orchard
