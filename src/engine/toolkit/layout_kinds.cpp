/*
 * Places children in lines and grids and sizes objects to their children or text. Work goes one
 * axis at a time: Measure may set the owner's size, and Arrange then divides the size that
 * resulted among the children. Arranging overwrites a child's anchors, size and position on that
 * axis, so values set there by hand do not last.
 */
#include <algorithm>
#include <cmath>

#include "engine/toolkit/layout.h"

namespace orchard {
namespace {

template <typename Visit>
void ForEachItem(const Object& parent, const Visit& visit) {
  for (const auto& child : parent.ChildList()) {
    if (child->IsActiveSelf() && !child->Get<IgnoreLayout>()) visit(*child);
  }
}

struct Totals {
  float count = 0;
  float length = 0;
};

Totals SumItems(const Object& parent, int axis) {
  Totals totals;
  ForEachItem(parent, [&](const Object& item) { totals = {totals.count + 1, totals.length + item.size[axis]}; });
  return totals;
}

// Four items with spacing 10 have gaps of 30; the maximum keeps an empty parent at 0 instead of
// -10.
float Gaps(float count, float spacing) { return std::max(0.0f, count - 1) * spacing; }
float Leading(const Insets& padding, int axis) { return axis == 0 ? padding.left : padding.top; }
float Both(const Insets& padding, int axis) {
  return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}
float Room(const Object& object, const Insets& padding, int axis) {
  return object.ActualSize()[axis] - Both(padding, axis);
}
float ShareBefore(Align align) { return align == Align::kStart ? 0 : align == Align::kCentre ? 0.5f : 1; }

void Resize(Object& object, int axis, float length) {
  const float anchored = object.anchorMax[axis] - object.anchorMin[axis];
  // Between spread anchors, `size` is what is added to the anchored span: for a length of 150 with
  // anchors 0.5 apart in a parent of 200, it becomes 50.
  object.size[axis] = anchored == 0 ? length : length - anchored * object.Parent()->ActualSize()[axis];
}

// `offset` counts from the parent's left or top edge.
void Put(Object& item, int axis, float offset, float length) {
  // Anchors to the left edge (0) or the top edge (1), with y pointing up. For offset 10, length 30
  // and pivot 0.5, the position is 25 across or -25 down.
  item.anchorMin[axis] = item.anchorMax[axis] = static_cast<float>(axis);
  item.size[axis] = length;
  item.position[axis] = (axis == 0 ? offset : -offset - length) + item.pivot[axis] * length;
}

}  // namespace

void LineLayout::Measure(int axis) {
  if (axis != axis_ || !fitLength) return;
  const Totals items = SumItems(Owner(), axis);
  Resize(Owner(), axis, items.length + Gaps(items.count, spacing) + Both(padding, axis));
}

void LineLayout::Arrange(int axis) { axis == axis_ ? ArrangeAlong() : ArrangeAcross(); }

void LineLayout::ArrangeAlong() {
  const Totals items = SumItems(Owner(), axis_);
  const float room = Room(Owner(), padding, axis_) - Gaps(items.count, spacing);
  // In a length of 300 with padding 10 at each end, spacing 20 and three items of 60, room is 240
  // and 60 is left over, so a centred line starts at 10 + 30 = 40.
  float offset = Leading(padding, axis_) + (shareLength ? 0 : (room - items.length) * ShareBefore(along));
  ForEachItem(Owner(), [&](Object& item) {
    // The division is reached only while visiting an item, so the count is at least 1.
    const float length = shareLength ? room / items.count : item.size[axis_];
    Put(item, axis_, offset, length);
    offset += length + spacing;
  });
}

void LineLayout::ArrangeAcross() {
  const int axis = 1 - axis_;
  const float room = Room(Owner(), padding, axis);
  ForEachItem(Owner(), [&](Object& item) {
    // A child that its own anchors stretch keeps its margins.
    if (!stretchAcross && item.anchorMin[axis] != item.anchorMax[axis]) return;
    const float breadth = stretchAcross ? room : item.size[axis];
    Put(item, axis, Leading(padding, axis) + (room - breadth) * ShareBefore(across), breadth);
  });
}

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  constexpr float kRoundingSlack = 0.01f;
  // At least 1, so cells of no width cannot cause a division by zero.
  const float pitch = std::max(1.0f, cellSize.x + spacing.x);
  // The last column needs no spacing after it, so one spacing is added to the room: 320 with cells
  // of 100 and spacing 10 gives 330 / 110 = 3. The slack keeps a rounding error from losing that
  // third column.
  return std::max(1, static_cast<int>((Room(Owner(), padding, 0) + spacing.x + kRoundingSlack) / pitch));
}

void GridLayout::Measure(int axis) {
  if (axis != 1 || !fitHeight) return;
  // The column count depends on the width, which is settled by the time axis 1 is measured. Seven
  // items in three columns need three rows.
  const float rows = std::ceil(SumItems(Owner(), axis).count / static_cast<float>(ColumnCount()));
  Resize(Owner(), axis, rows * cellSize.y + Gaps(rows, spacing.y) + Both(padding, axis));
}

void GridLayout::Arrange(int axis) {
  const int perRow = ColumnCount();
  const float pitch = cellSize[axis] + spacing[axis];
  float start = Leading(padding, axis);
  // Centres the block of full columns, not the items present, so a row with fewer items still
  // begins at the left of the block.
  if (axis == 0) start += (Room(Owner(), padding, 0) - (static_cast<float>(perRow) * pitch - spacing.x)) / 2;
  int index = 0;
  ForEachItem(Owner(), [&](Object& item) {
    const int slot = axis == 0 ? index % perRow : index / perRow;
    Put(item, axis, start + static_cast<float>(slot) * pitch, cellSize[axis]);
    ++index;
  });
}

void SizeFitter::Measure(int axis) {
  // An axis that is not to be fitted gets no text and keeps its size.
  const Text* text = (axis == 0 ? fitWidth : fitHeight) ? Owner().Get<Text>() : nullptr;
  if (text)
    Resize(Owner(), axis, std::max(minimum[axis], axis == 0 ? text->PreferredWidth() : text->PreferredHeight()));
}

}  // namespace orchard
