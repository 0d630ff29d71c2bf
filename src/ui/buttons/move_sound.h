// The sound of the focus moving on.
#pragma once

#include "engine/toolkit/focus.h"
#include "ui/kit/sound.h"

namespace orchard {

// Add it after the control, whose own navigation must come first.
class OnMovePlaySysSEButtonEvent : public Component, public ControlListener {
 public:
  void OnMove(Direction) override {
    if (focus::Current() != &Owner()) kit::PlaySound(kit::Sound::kSelect);
  }
};

}  // namespace orchard
