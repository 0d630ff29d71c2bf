// Turns raw input into interface events, and keeps the focus.
#pragma once

#include <functional>

#include "engine/toolkit/events.h"

namespace orchard {

// Interface events flow only while one of these runs: hiding its object switches input off.
class InputGate : public Component {
 public:
  static bool IsOpen();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The topmost object that a press at that world point meets.
Object* HitTest(Vec2 point);

// For the frame loop.
void DispatchInterfaceEvents();

namespace focus {

Object* Current();
// Null clears it.
void Select(const Handle<Object>& object);
// The player is steering with keys or pad rather than with the pointer, so the focus should be shown.
bool IsVisible();

}  // namespace focus

// While it runs, keys and pad steer only among the controls below it (the topmost such, when there are several), and a
// focus outside it submits nothing. Pop-ups have one.
class FocusTrap final : public Component {
 public:
  // When set, "Cross" calls this and nothing else sees that press.
  std::function<void()> onCancel;
};

}  // namespace orchard
