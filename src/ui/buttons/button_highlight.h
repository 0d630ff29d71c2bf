// Swaps a button's plain objects for highlighted ones while it is pressed, hovered or focused.
#pragma once

#include "engine/toolkit/events.h"

namespace orchard {

class MyImageSpriteChangeButtonEvent : public Component, public ControlListener {
 public:
  Handle<Object> ON;
  Handle<Object> OFF;
  std::vector<Handle<Object>> ONs;
  std::vector<Handle<Object>> OFFs;
  // Which events act.
  bool onPointerClick = true;
  bool onSubmit = true;
  bool onDeselect = true;
  bool onPointerDown = true;
  bool onPointerEnter = true;
  bool onPointerExit = true;
  bool onPointerUp = true;
  bool onSelect = true;
  // Disabling leaves the look as it is.
  bool noOnDisable = false;

  void OnPointerClick(const PointerEvent&) override { HighlightIf(onPointerClick, true); }
  void OnSubmit() override { HighlightIf(onSubmit, true); }
  void OnPointerDown(const PointerEvent&) override { HighlightIf(onPointerDown, true); }
  void OnPointerUp(const PointerEvent&) override { HighlightIf(onPointerUp, false); }
  void OnPointerEnter(const PointerEvent&) override { HighlightIf(onPointerEnter, true); }
  void OnPointerExit(const PointerEvent&) override;
  void OnSelect() override { HighlightIf(onSelect, true); }
  void OnDeselect() override { HighlightIf(onDeselect, false); }

 private:
  void OnDisable() override { HighlightIf(!noOnDisable, false); }
  void HighlightIf(bool acts, bool highlighted);
};

}  // namespace orchard
