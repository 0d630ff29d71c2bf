// The shared input gate: while it is off, the player's input reaches no control.
#pragma once

#include "engine/scene/handle.h"

namespace orchard {

class Object;

namespace QARVMainSystem {

// Launch creates it. Switch it with the functions and guards below, which know about each other.
inline Handle<Object> eventSystemObj;

}  // namespace QARVMainSystem

void SetInputEnabled(bool enabled);

// Switches input off, and on again on every way out. When pauses overlap, input stays off until the last one ends.
class InputPause {
 public:
  InputPause();
  InputPause(const InputPause&) = delete;
  ~InputPause();

 private:
  bool wasEnabled_;
};

// Holds input on, for a dialog in the middle of a paused flow. Afterwards the gate is as it was last switched.
class InputResume {
 public:
  InputResume();
  InputResume(const InputResume&) = delete;
  ~InputResume();
};

}  // namespace orchard
