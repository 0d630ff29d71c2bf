// Which object keys and pad steer, and the traps that keep them within a part of the screen.
#pragma once

#include <functional>

#include "engine/toolkit/events.h"

namespace orchard {

namespace focus {

Object* Current();
// Null clears it.
void Select(const Handle<Object>& object);
// The player is steering with keys or pad rather than with the pointer, so the focus should be shown.
bool IsVisible();
void SetVisible(bool visible);
// A press put the focus where it is; selecting again forgets that.
bool CameByPointer();
void SetCameByPointer();

}  // namespace focus

// While it runs, keys and pad steer only among the controls below it (the topmost such, when there are several), and a
// focus outside it submits nothing. Pop-ups have one.
class FocusTrap final : public Component {
 public:
  // When set, "Cross" calls this and nothing else sees that press.
  std::function<void()> onCancel;
};

}  // namespace orchard
