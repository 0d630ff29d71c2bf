/*
 * Keeps a value and turns it into anchors, and pointer positions back into a value. Pointer and
 * key input ends in SetValue, which limits the value, stores it and then tells the listeners;
 * OnLateUpdate places the parts from the stored value. Slider maps the pointer straight onto its
 * range, while ScrollBar also allows for the handle's length and for where it was gripped.
 */
#include "engine/toolkit/slider.h"

#include <algorithm>
#include <cmath>

namespace orchard {
namespace {

constexpr float kKeySteps = 10;
// Smaller handles are hard to catch.
constexpr float kShortestHandle = 40;

const Object& TrackOf(const Handle<Object>& part, const Object& control) { return part ? *part->Parent() : control; }

// Where a world point lies along the track: 0 at its left or bottom end, 1 at the other.
float ShareAlong(const Object& track, int axis, Vec2 point) {
  // Not clamped: a point beyond the track gives less than 0 or more than 1, and SetValue limits
  // the result.
  const Rect rect = track.LocalRect();
  return rect.Size()[axis] > 0 ? (track.ToWorld().Inverse() * point - rect.min)[axis] / rect.Size()[axis] : 0;
}

void Span(const Handle<Object>& part, int axis, float from, float to) {
  if (!part) return;
  part->anchorMin[axis] = from;
  part->anchorMax[axis] = to;
}

}  // namespace

void Slider::SetValue(float value) {
  if (std::isnan(value)) return;
  // Rounding comes before the limits, so a fractional limit can still be the result: 2.6 with a
  // maximum of 2.5 gives 2.5. If the limits are crossed, minValue wins.
  value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
  if (std::exchange(value_, value) != value) onChanged.Emit(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  SetValue(Lerp(minValue, maxValue, ShareAlong(TrackOf(handle ? handle : fill, Owner()), vertical, event.position)));
}

void Slider::OnMove(Direction direction) {
  // Moves across the slider's axis are left to Control, so they can still lead elsewhere.
  if (AxisOf(direction) != vertical || !IsInteractable()) return Control::OnMove(direction);
  SetValue(value_ + SignOf(direction) * (wholeNumbers ? 1 : (maxValue - minValue) / kKeySteps));
}

void Slider::OnLateUpdate() {
  Control::OnLateUpdate();
  const float share = maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
  Span(fill, vertical, 0, share);
  Span(handle, vertical, share, share);
}

void ScrollBar::SetValue(float value) {
  if (std::isnan(value)) return;
  value = Clamp01(value);
  if (std::exchange(value_, value) != value) onChanged.Emit(value);
}

float ScrollBar::HandleShare() const {
  const float track = std::max(1.0f, TrackOf(handle, Owner()).ActualSize()[vertical]);
  // On a track of 100, a handleSize of 0.1 becomes 0.4. The minimum stops at half the track, so
  // that it leaves room to move on a short one.
  return Clamp01(std::max(handleSize, std::min(kShortestHandle / track, 0.5f)));
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  const float length = HandleShare();
  // The grip is the distance from the handle's start to the press, as a share of the track. With
  // length 0.2 and value 0.5 the handle starts at 0.4, so a press at 0.45 gives 0.05 and moves
  // nothing.
  grip_ = ShareAlong(TrackOf(handle, Owner()), vertical, event.position) - value_ * (1 - length);
  if (grip_ >= 0 && grip_ <= length) return;
  // A press beside the handle takes it by its middle.
  grip_ = length / 2;
  OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
  const float travel = 1 - HandleShare();
  if (!IsInteractable() || travel <= 0) return;
  SetValue((ShareAlong(TrackOf(handle, Owner()), vertical, event.position) - grip_) / travel);
}

void ScrollBar::OnLateUpdate() {
  Control::OnLateUpdate();
  const float length = HandleShare();
  const float start = value_ * (1 - length);
  Span(handle, vertical, start, start + length);
}

}  // namespace orchard
