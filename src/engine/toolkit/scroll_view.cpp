/*
 * Scrolls by changing the content's position inside its parent, the viewport. The offset is not
 * stored but measured anew from the two rectangles, so drag, wheel, bars and outside changes to
 * the position all meet in Offset and SetOffset. OnLateUpdate ties a frame together: it reveals a
 * newly focused control, coasts or measures the drag's speed, syncs the bars, and then remembers
 * range and offset for the next frame's comparisons.
 */
#include "engine/toolkit/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/frame_time.h"
#include "engine/toolkit/focus.h"
#include "engine/toolkit/layout.h"

namespace orchard {
namespace {

// The way in which the content moves as the offset grows.
constexpr Vec2 kForward{-1, 1};
constexpr float kWheelStep = 96;
constexpr float kRevealMargin = 16;
// Coasting keeps a tenth of its speed after one second, and about 0.32 of it after half a second.
constexpr float kSpeedKeptPerSecond = 0.1f;
constexpr float kRestingSpeed = 8;
// How quickly, per second, overstretched content returns and a drag's measured speed follows the finger.
constexpr float kSpringRate = 14;
constexpr float kSpeedFollowRate = 20;

// Content pulled past its end gives way less and less.
float Stretch(float overshoot, float viewLength) {
  // The content follows at half the pull at first and never gets a full view length past its end:
  // with a view of 300, a pull of 300 gives 100.
  const float limit = std::max(1.0f, viewLength);
  return overshoot * limit / (2 * limit + std::abs(overshoot));
}

}  // namespace

Rect ScrollView::ContentRect() const {
  const Rect view = content->Parent()->LocalRect();
  return content->ToParent(view).Bounds(content->LocalRect(view));
}

Vec2 ScrollView::Range() const {
  const Vec2 excess = ContentRect().Size() - content->Parent()->ActualSize();
  constexpr float kNegligible = 0.01f;
  return {excess.x > kNegligible ? excess.x : 0, excess.y > kNegligible ? excess.y : 0};
}

Vec2 ScrollView::Offset() const {
  const Rect view = content->Parent()->LocalRect();
  const Rect inner = ContentRect();
  // Both axes are 0 at the top left and grow as the content moves left or up; y points upwards,
  // hence the swapped order.
  return {view.min.x - inner.min.x, inner.max.y - view.max.y};
}

void ScrollView::SetOffset(int axis, float offset) {
  // Rounding must not keep nudging content that rests, or every frame would be drawn anew.
  constexpr float kNegligible = 0.004f;
  const float change = offset - Offset()[axis];
  if (std::abs(change) > kNegligible) content->position[axis] += change * kForward[axis];
}

void ScrollView::SetClampedOffset(int axis, float offset) {
  SetOffset(axis, std::clamp(offset, 0.0f, Range()[axis]));
  velocity[axis] = 0;
}

float ScrollView::Share(int axis) const {
  const float range = content ? Range()[axis] : 0;
  // With nothing to scroll the share stays at the start: 0 horizontally, 1 vertically. An offset
  // of 50 in a range of 200 gives 0.25 or 0.75.
  const float gone = range > 0 ? Offset()[axis] / range : 0;
  return axis == 0 ? gone : 1 - gone;
}

void ScrollView::SetShare(int axis, float share) {
  if (!content || !std::isfinite(share)) return;
  LayOut(*content);
  SetOffset(axis, (axis == 0 ? share : 1 - share) * Range()[axis]);
  velocity[axis] = 0;
}

float ScrollView::HorizontalPosition() const { return Share(0); }
float ScrollView::VerticalPosition() const { return Share(1); }
void ScrollView::SetHorizontalPosition(float share) { SetShare(0, share); }
void ScrollView::SetVerticalPosition(float share) { SetShare(1, share); }

void ScrollView::Reveal(const Object& descendant) {
  LayOut(*content);
  const Object& viewport = *content->Parent();
  const Rect view = viewport.LocalRect();
  const Rect item = viewport.ToWorld().Inverse().Bounds(descendant.WorldRect());
  const Vec2 pastEnd{item.max.x - view.max.x, view.min.y - item.min.y};
  const Vec2 beforeStart{view.min.x - item.min.x, item.max.y - view.max.y};
  // In a view 300 high, an item from 320 to 360 below the top has pastEnd 60 and beforeStart -320,
  // so the move is min(76, 304) = 76. One that begins 40 above the top moves by -56.
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    // Of an item larger than the view, the start is shown.
    const float move = std::min(std::max(0.0f, pastEnd[axis] + kRevealMargin), -beforeStart[axis] - kRevealMargin);
    SetClampedOffset(axis, Offset()[axis] + move);
  }
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  dragging_ = true;
  velocity = {};
  // OnDrag works from this start and the whole pull since the press, so rounding and stretch do
  // not add up from event to event.
  dragStartOffset_ = Offset();
  dragStartPoint_ = event.pressPosition;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || !content) return;
  const Object& viewport = *content->Parent();
  // The pull is turned into the viewport's own units, so the content keeps up with the pointer in
  // a scaled view too.
  const Vec2 pulled = viewport.ToWorld().Inverse().Direction(event.position - dragStartPoint_);
  const Vec2 wanted = dragStartOffset_ + pulled * kForward;
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const float inside = std::clamp(wanted[axis], 0.0f, Range()[axis]);
    SetOffset(axis, inside + (elastic ? Stretch(wanted[axis] - inside, viewport.ActualSize()[axis]) : 0));
  }
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
  // Axis 1 when the view scrolls vertically, even if it also scrolls sideways; otherwise axis 0.
  const int axis = vertical;
  if (content && Scrolls(axis)) SetClampedOffset(axis, Offset()[axis] - event.wheel * kWheelStep);
}

void ScrollView::Coast(int axis) {
  const float seconds = frame::Delta();
  const float offset = Offset()[axis];
  const float range = Range()[axis];
  const float inside = std::clamp(offset, 0.0f, range);
  if (offset != inside) {
    // Content that shrank is put back at once; only a pull springs back.
    const bool springs = elastic && range == lastRange_[axis] && std::abs(offset - inside) > 0.5f;
    // At 60 frames a second, a frame covers about 0.23 of the way back; the last half unit is
    // closed in one go.
    SetOffset(axis, springs ? Lerp(offset, inside, Clamp01(kSpringRate * seconds)) : inside);
    velocity[axis] = 0;
  } else if (inertia && std::abs(velocity[axis]) > kRestingSpeed) {
    const float next = offset + velocity[axis] * kForward[axis] * seconds;
    velocity[axis] *= std::pow(kSpeedKeptPerSecond, seconds);
    // Running into an end stops the coasting, since SetClampedOffset also clears the velocity.
    next<0 || next> range ? SetClampedOffset(axis, next) : SetOffset(axis, next);
  } else {
    velocity[axis] = 0;
  }
}

void ScrollView::FollowFocus() {
  Object* current = focus::Current();
  // `revealed_` changes only while focus is visible, so a control focused before that is still
  // revealed later. Each new focus is handled once, which leaves the user free to scroll away from
  // it.
  if (!followFocus || !focus::IsVisible() || std::exchange(revealed_, current).Get() == current) return;
  if (current && current->IsWithin(*content)) Reveal(*current);
}

void ScrollView::SyncBar(int axis, ScrollBar& bar) {
  // A value other than the one written last frame means that something moved the bar, and the
  // content follows it. On the first frame nothing is stored yet, and the content decides.
  if (barValues_[axis] && bar.Value() != barValues_[axis]) SetShare(axis, bar.Value());
  const float range = Range()[axis];
  bar.Owner().SetActive(range > 0);
  if (range > 0) bar.handleSize = 1 - range / ContentRect().Size()[axis];
  bar.SetValue(Share(axis));
  // Read back because the bar clamps: the raw share of overstretched content would look like a
  // moved bar next frame.
  barValues_[axis] = bar.Value();
}

void ScrollView::OnLateUpdate() {
  if (!content) return;
  FollowFocus();
  if (!dragging_) {
    if (horizontal) Coast(0);
    if (vertical) Coast(1);
  } else if (const float seconds = frame::Delta(); seconds > 0) {
    // Blending evens out uneven steps, so the speed left for coasting does not hang on the last
    // frame alone.
    velocity = Lerp(velocity, (Offset() - lastOffset_) * kForward / seconds, Clamp01(kSpeedFollowRate * seconds));
  }
  if (horizontalBar) SyncBar(0, *horizontalBar);
  if (verticalBar) SyncBar(1, *verticalBar);
  lastRange_ = Range();
  if (const Vec2 offset = Offset(); std::exchange(lastOffset_, offset) != offset) onScrolled.Emit({Share(0), Share(1)});
}

void ScrollView::OnDisable() {
  // Late drag events are then ignored until a new drag begins, and coasting can work when the view
  // runs again.
  dragging_ = false;
  velocity = {};
}

}  // namespace orchard
