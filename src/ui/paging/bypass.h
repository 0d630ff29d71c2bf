// Keeps a copy of a scroll view, drawn on another layer, in step with the one that the player touches.
#pragma once

#include "engine/toolkit/scroll_view.h"

namespace orchard {

// Sits beside the touched view.
class ByPassScrollView : public Component {
 public:
  Handle<Object> thisParentLayer;
  Handle<Object> targetParentLayer;
  Handle<Object> targetScrollViewObj;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  Handle<Object> thisContent_;
  Handle<Object> targetContent_;
  Handle<ScrollBar> targetScrollbar_;
};

// Passes its object's events on to other buttons.
class BypassButtonEvent : public Component, public ControlListener {
 public:
  Handle<Button> target;
  std::vector<Handle<Button>> targetArray;
  bool onPointerEnter = false;

  void OnPointerClick(const PointerEvent& event) override { Forward(&Button::OnPointerClick, event); }
  void OnSubmit() override { Forward(&Button::OnSubmit); }
  void OnMove(Direction direction) override { Forward(&Button::OnMove, direction); }
  void OnPointerDown(const PointerEvent& event) override { Forward(&Button::OnPointerDown, event); }
  void OnPointerUp(const PointerEvent& event) override { Forward(&Button::OnPointerUp, event); }
  void OnPointerEnter(const PointerEvent& event) override {
    if (onPointerEnter) Forward(&Button::OnPointerEnter, event);
  }
  void OnPointerExit(const PointerEvent& event) override { Forward(&Button::OnPointerExit, event); }
  void OnSelect() override { Forward(&Button::OnSelect); }
  void OnDeselect() override { Forward(&Button::OnDeselect); }

 private:
  template <typename Handler, typename... Args>
  void Forward(Handler handler, const Args&... args) {
    if (target) (*target.*handler)(args...);
    for (const auto& button : targetArray) {
      if (button) (*button.*handler)(args...);
    }
  }
};

// Ties each button below its object to the one in the same place below `targetObject`.
class ChildrenAddBypassButtonEvent : public Component {
 public:
  Handle<Object> targetObject;

 private:
  void OnCreate() override;
};

}  // namespace orchard
