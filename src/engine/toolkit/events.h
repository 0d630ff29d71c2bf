// The interface events, and the interfaces through which components hear them.
#pragma once

#include <exception>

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

constexpr int AxisOf(Direction direction) { return direction == Direction::kUp || direction == Direction::kDown; }
constexpr float SignOf(Direction direction) {
  return direction == Direction::kUp || direction == Direction::kRight ? 1 : -1;
}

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

// How far, in world units, a press moves before it becomes a drag, unless a listener under it asks for less.
inline constexpr float kDragThreshold = 14;

// A press that became a drag does not click.
class DragListener {
 public:
  virtual float DragThreshold() const { return kDragThreshold; }
  // A drag that starts along an axis (0 is horizontal) which a listener declines goes to an ancestor that takes it.
  virtual bool TakesDrag(int /*axis*/) const { return true; }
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

namespace detail {
void LogFailedListener(const Object& object, const std::exception& error);
}

// The first running component of `object` that is a `Listener`.
template <typename Listener>
Listener* Running(const Object& object) {
  for (const auto& component : object.Components()) {
    if (auto* listener = dynamic_cast<Listener*>(component.get()); listener && component->IsRunning()) return listener;
  }
  return nullptr;
}

// `object` or its nearest ancestor that has a running `Listener`.
template <typename Listener>
Object* NearestWith(Object* object) {
  while (object && !Running<Listener>(*object)) object = object->Parent();
  return object;
}

// Calls `handler` on every running component of `object` that is a `Listener`.
template <typename Listener, typename... Params, typename... Args>
void Send(Object& object, void (Listener::*handler)(Params...), const Args&... args) {
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (auto* listener = dynamic_cast<Listener*>(&component); listener && component.IsRunning()) {
      try {
        (listener->*handler)(args...);
      } catch (const std::exception& error) {
        detail::LogFailedListener(object, error);
      }
    }
  }
}

}  // namespace orchard
