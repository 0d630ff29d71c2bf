// Slides and fades the panel that holds the name plate and the text.
#pragma once

#include <vector>

#include "engine/graphics/canvas.h"
#include "engine/toolkit/control.h"

namespace orchard {

// Its object also carries a `GroupAlpha`. Every slide-in starts where the object stood when it was created.
class MessageWindow : public Component {
 public:
  static inline bool show = false;    // shown or coming in
  static inline bool active = false;  // shown and at rest

  bool rectTransformMode = true;  // moves the anchored position, else the local one
  Vec2 showendpos;
  Vec2 hideendpos;
  int showtime = 300;  // milliseconds
  int hidetime = 300;
  // These can be pressed only while it is shown and at rest.
  std::vector<Handle<Button>> enableButtons;

  void MessageShow();
  void MessageHide();
  void MessageWindowOnOff();
  // The same, unless texts are being shown in the centre of the screen.
  void ShowUnlessCentred();
  void HideUnlessCentred();

 private:
  enum class Motion { kNone, kIn, kOut };

  void OnCreate() override;
  void OnUpdate() override;

  void Begin(Motion motion);
  void Finish();
  float Frames() const;
  Vec2 Goal() const { return motion_ == Motion::kIn ? showendpos : hideendpos; }
  Vec2 Position() const;
  void MoveTo(Vec2 position);
  void EnableButtons(bool enabled);

  Handle<GroupAlpha> canvasgroup;
  Motion motion_ = Motion::kNone;
  bool moveposend = true;
  Vec2 initpos;
  Vec2 addpos;
  int framecount = 0;
};

}  // namespace orchard
