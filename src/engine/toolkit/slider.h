// Controls whose value follows a dragged handle. They set the anchors of `fill` and `handle` within those objects'
// parents.
#pragma once

#include "engine/toolkit/control.h"

namespace orchard {

class Slider : public Control, public DragListener {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool vertical = false;
  Handle<Object> fill;
  Handle<Object> handle;
  Signal<float> onChanged;

  float Value() const { return value_; }
  void SetValue(float value);  // clamps, and tells `onChanged` when it differs

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnMove(Direction direction) override;

 protected:
  void OnLateUpdate() override;

 private:
  float value_ = 0;
};

// Its value runs from 0 (left, bottom) to 1 (right, top).
class ScrollBar : public Control, public DragListener {
 public:
  bool vertical = true;
  // The handle's share of the track.
  float handleSize = 0.2f;
  Handle<Object> handle;
  Signal<float> onChanged;

  float Value() const { return value_; }
  void SetValue(float value);  // clamps, and tells `onChanged` when it differs

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnLateUpdate() override;

 private:
  float HandleShare() const;

  float value_ = 1;
  float grip_ = 0;
};

}  // namespace orchard
