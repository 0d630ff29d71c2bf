/*
 * Turns pointer steps into events for the objects under the pointer. Hover and press events go to
 * the nearest object with a ControlListener, drags to one with a DragListener, wheel turns to one
 * with a WheelListener. A press sets `grabbed_` and `pressed_`; once the pointer has travelled
 * past the threshold, BeginDrag clears `grabbed_`, and with it the chance of a click. The steps
 * share `event_`, which Follow updates before it passes control on.
 */
#include "engine/toolkit/pointer_tracker.h"

#include <algorithm>
#include <cmath>

#include "engine/toolkit/control.h"
#include "engine/toolkit/focus.h"
#include "engine/toolkit/hit_test.h"

namespace orchard {
namespace {

bool TakesDrag(const Object& object, int axis) {
  return std::ranges::all_of(object.Components(), [&](const auto& component) {
    const auto* listener = dynamic_cast<const DragListener*>(component.get());
    return !listener || !component->IsRunning() || listener->TakesDrag(axis);
  });
}

// Walks up from the nearest drag listener to the first object that accepts the main axis of the
// movement. For way = (3, -8) the axis is 1, so a list that scrolls sideways is passed over for a
// vertical one around it. A tie counts as horizontal. If none accepts, the nearest gets the drag
// after all.
Object* DragTarget(Object& grabbed, Vec2 way) {
  const int axis = std::abs(way.y) > std::abs(way.x);
  Object* nearest = NearestWith<DragListener>(&grabbed);
  for (Object* target = nearest; target; target = NearestWith<DragListener>(target->Parent())) {
    if (TakesDrag(*target, axis)) return target;
  }
  return nearest;
}

// The least of the thresholds of the listeners that the press could drag.
float DragThresholdAt(Object* grabbed) {
  float threshold = kDragThreshold;
  for (Object* target = NearestWith<DragListener>(grabbed); target;
       target = NearestWith<DragListener>(target->Parent())) {
    for (const auto& component : target->Components()) {
      const auto* listener = dynamic_cast<const DragListener*>(component.get());
      if (listener && component->IsRunning()) threshold = std::min(threshold, listener->DragThreshold());
    }
  }
  return threshold;
}

bool TakesFocus(const Object* object) {
  const Control* control = object ? Running<Control>(*object) : nullptr;
  return control && control->IsInteractable() && control->navigation != Control::Navigation::kNone;
}

}  // namespace

void PointerTracker::Follow(const input::PointerStep& step) {
  event_.delta = step.position - std::exchange(event_.position, step.position);
  switch (step.kind) {
    case input::PointerStep::Kind::kMove: return Move();
    case input::PointerStep::Kind::kPress: return Press();
    case input::PointerStep::Kind::kRelease: return Release();
    case input::PointerStep::Kind::kLeave: return Hover(nullptr);
  }
}

void PointerTracker::Wheel(float turn) {
  const Vec2 point = input::PointerPosition();
  if (Object* target = NearestWith<WheelListener>(HitTest(point))) {
    Send(*target, &WheelListener::OnWheel, PointerEvent{.position = point, .wheel = turn});
  }
}

void PointerTracker::Cancel() {
  grabbed_ = nullptr;
  EndPress();
  EndDrag();
  Hover(nullptr);
}

void PointerTracker::Move() {
  if (grabbed_ && (event_.position - event_.pressPosition).Length() > DragThresholdAt(grabbed_.Get())) BeginDrag();
  if (dragged_) {
    Send(*dragged_, &DragListener::OnDrag, event_);
  } else {
    Hover(HitTest(event_.position));
  }
}

void PointerTracker::Press() {
  event_.pressPosition = event_.position;
  grabbed_ = HitTest(event_.position);
  // Must come before the next line, which takes `pressed_` from the `hovered_` set here.
  Hover(grabbed_.Get());
  pressed_ = hovered_;
  if (pressed_.Get() != focus::Current()) focus::Select(TakesFocus(pressed_.Get()) ? pressed_ : nullptr);
  if (pressed_) Send(*pressed_, &ControlListener::OnPointerDown, event_);
}

void PointerTracker::Release() {
  const Handle<Object> clicked = std::exchange(grabbed_, nullptr) ? pressed_ : nullptr;
  // Looked up before the up and end-drag events go out, because their listeners may change what
  // lies under the pointer.
  const bool stillOver = clicked && clicked.Get() == NearestWith<ControlListener>(HitTest(event_.position));
  EndPress();
  EndDrag();
  if (clicked && stillOver) Send(*clicked, &ControlListener::OnPointerClick, event_);
}

void PointerTracker::BeginDrag() {
  dragged_ = DragTarget(*grabbed_, event_.position - event_.pressPosition);
  if (!dragged_) return;
  grabbed_ = nullptr;
  // A button in a list loses its press and hover when the list takes the drag; a slider that is
  // both pressed and dragged keeps them.
  if (pressed_ != dragged_) {
    EndPress();
    Hover(nullptr);
  }
  if (dragged_) Send(*dragged_, &DragListener::OnBeginDrag, event_);
}

void PointerTracker::EndPress() {
  // Cleared before sending, so a listener that calls back into the tracker finds no press left to
  // end.
  if (const auto pressed = std::exchange(pressed_, nullptr)) Send(*pressed, &ControlListener::OnPointerUp, event_);
}

void PointerTracker::EndDrag() {
  if (const auto dragged = std::exchange(dragged_, nullptr)) Send(*dragged, &DragListener::OnEndDrag, event_);
}

void PointerTracker::Hover(Object* hit) {
  const Handle<Object> target = NearestWith<ControlListener>(hit);
  if (target == hovered_) return;
  if (const auto left = std::exchange(hovered_, target)) Send(*left, &ControlListener::OnPointerExit, event_);
  if (target) Send(*target, &ControlListener::OnPointerEnter, event_);
}

}  // namespace orchard
