// A window onto larger content, moved by drag and wheel. It also brings a control that keys or pad focus into view.
#pragma once

#include "engine/toolkit/slider.h"

namespace orchard {

// The content's parent is the viewport. Content smaller than the viewport rests at the top left.
class ScrollView : public Component, public DragListener, public WheelListener {
 public:
  Handle<Object> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  bool elastic = true;  // else clamped
  Vec2 velocity;
  // Hidden while everything fits.
  Handle<ScrollBar> horizontalBar;
  Handle<ScrollBar> verticalBar;
  Signal<Vec2> onScrolled;

  // Shares of the way: horizontal 0 is the left end, vertical 1 the top. Setting one lays the content out first.
  float HorizontalPosition() const;
  float VerticalPosition() const;
  void SetHorizontalPosition(float share);
  void SetVerticalPosition(float share);
  // Scrolls just far enough to show a descendant of the content.
  void Reveal(const Object& descendant);
  bool IsDragging() const { return dragging_; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  bool dragging_ = false;
};

}  // namespace orchard
