// Follows the pointer, and sends the hover, press, click, drag and wheel events that it causes.
#pragma once

#include "engine/input/input.h"
#include "engine/toolkit/events.h"

namespace orchard {

class PointerTracker {
 public:
  void Follow(const input::PointerStep& step);
  void Wheel(float turn);
  // Ends a press or drag without a click, and the hover.
  void Cancel();

 private:
  void Move();
  void Press();
  void Release();
  void BeginDrag();
  void EndPress();
  void EndDrag();
  void Hover(Object* hit);

  PointerEvent event_;
  Handle<Object> hovered_;
  // What the press met, until it is released or becomes a drag.
  Handle<Object> grabbed_;
  Handle<Object> pressed_;
  Handle<Object> dragged_;
};

}  // namespace orchard
