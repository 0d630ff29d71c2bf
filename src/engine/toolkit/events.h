// The interface events, and the interfaces through which components hear them.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// In world units.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;
  float wheel = 0;
};

enum class Direction { kLeft, kUp, kRight, kDown };

// An event goes to the object under the pointer (or in focus), else to its nearest ancestor that listens for the kind,
// and there to every enabled listener in order. An object with a listener is hit anywhere in its rectangle.
class ControlListener {
 public:
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnSubmit() {}
  virtual void OnMove(Direction) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

 protected:
  ~ControlListener() = default;
};

// A press that became a drag does not click.
class DragListener {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragListener() = default;
};

class WheelListener {
 public:
  virtual void OnWheel(const PointerEvent&) = 0;

 protected:
  ~WheelListener() = default;
};

// Calls `handler` on every running component of `object` that is a `Listener`.
template <typename Listener, typename... Params, typename... Args>
void Send(Object& object, void (Listener::*handler)(Params...), const Args&... args) {
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (auto* listener = dynamic_cast<Listener*>(&component); listener && component.IsRunning()) {
      (listener->*handler)(args...);
    }
  }
}

}  // namespace orchard
