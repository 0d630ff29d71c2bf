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
  // Keys and pad reach the controls that are scrolled out of sight.
  bool followFocus = true;
  // Of the content, in units a second.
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

  bool TakesDrag(int axis) const override { return Scrolls(axis); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Rect ContentRect() const;
  // How far the content can move, and how far it has moved from the top left.
  Vec2 Range() const;
  Vec2 Offset() const;
  void SetOffset(int axis, float offset);
  void SetClampedOffset(int axis, float offset);
  float Share(int axis) const;
  void SetShare(int axis, float share);
  void Coast(int axis);
  void FollowFocus();
  void SyncBar(int axis, ScrollBar& bar);

  bool dragging_ = false;
  Vec2 dragStartOffset_;
  Vec2 dragStartPoint_;
  Vec2 lastOffset_;
  Vec2 lastRange_{-1, -1};
  std::array<std::optional<float>, 2> barValues_;
  Handle<Object> revealed_;
};

}  // namespace orchard
