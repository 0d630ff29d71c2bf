// The blinking sign that tells that auto or skip is on.
#pragma once

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"

namespace orchard {

// Its object also carries an `Image` and a `GroupAlpha`.
class AutoSkip : public Component {
 public:
  SpritePtr auto_spr;
  SpritePtr skip_spr;
  SpritePtr forceskip_spr;

  void AutoSkipShow();
  // Does nothing while the other mode is still on.
  void AutoSkipHide();

  // Ends skip or auto if that was asked for.
  void TakeSkipEnd();
  void TakeAutoEnd();

 private:
  enum class Mode { kNone, kAuto, kSkip, kForceSkip };

  void OnCreate() override;
  void OnUpdate() override;

  void FollowMode();
  void Blink();
  Routine<> Slide(bool in);

  Handle<Image> image;
  Handle<GroupAlpha> canvasgroup;
  Mode mode_ = Mode::kNone;
  float alpha = 0;  // added to the picture's opacity in each blinking frame
  int frame = 0;
  float initposx = 0;
};

}  // namespace orchard
