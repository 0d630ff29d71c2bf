// Hands the touches of a tap area to the story or to the title screen.
#pragma once

#include <functional>

#include "engine/toolkit/events.h"

namespace orchard {

// Each callback may be left empty.
class ButtonTapEvent : public Component, public ControlListener {
 public:
  // The story's: told of the press and of the release, and asked to advance at the press.
  std::function<void(bool held)> setLongTapFlag;
  std::function<void()> checkEnter;
  // The title's: called when a finger lands on the area or slides onto it.
  std::function<void()> titlePushStart;
  std::function<void()> titlePushStart2;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;

 private:
  void PushStart();
};

}  // namespace orchard
