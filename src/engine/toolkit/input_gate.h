// Turns raw input into interface events.
#pragma once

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

// For the frame loop.
void DispatchInterfaceEvents();

}  // namespace orchard
