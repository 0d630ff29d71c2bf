/*
 * Rounds float rectangles to whole-pixel boxes, combines such boxes and measures runs of vertices.
 * Boxes may come out with right below left, which `Empty` also counts as empty.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

namespace orchard::render {
namespace {

// Far-flung and undefined positions must still convert to integers.
int ToPixel(float whole) {
  constexpr float kFar = 1e8f;
  // NaN fails the comparison and becomes -kFar, so the cast never sees a value that an int cannot
  // hold.
  return static_cast<int>(whole > -kFar ? std::min(whole, kFar) : -kFar);
}

}  // namespace

Box Box::Around(const Rect& rect) {
  // An edge pair of 1.2 and 3.4 becomes 1 and 4 here, but 1 and 3 in `Nearest`.
  return {ToPixel(std::floor(rect.min.x)), ToPixel(std::floor(rect.min.y)), ToPixel(std::ceil(rect.max.x)),
          ToPixel(std::ceil(rect.max.y))};
}

Box Box::Nearest(const Rect& rect) {
  return {ToPixel(std::round(rect.min.x)), ToPixel(std::round(rect.min.y)), ToPixel(std::round(rect.max.x)),
          ToPixel(std::round(rect.max.y))};
}

Box Box::Intersection(const Box& other) const {
  return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
          std::min(top, other.top)};
}

Box Box::Union(const Box& other) const {
  // An empty box must not stretch the result towards its own coordinates.
  if (Empty() || other.Empty()) return Empty() ? other : *this;
  return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
          std::max(top, other.top)};
}

Rect Box::ToRect() const {
  return {{static_cast<float>(left), static_cast<float>(bottom)}, {static_cast<float>(right), static_cast<float>(top)}};
}

Rect BoundsOf(std::span<const DrawVertex> vertices) {
  if (vertices.empty()) return {};
  // Starts at a real vertex, since a zero rectangle would pull the origin into the bounds.
  Rect bounds{vertices[0].position, vertices[0].position};
  for (const DrawVertex& vertex : vertices) {
    bounds.min = {std::min(bounds.min.x, vertex.position.x), std::min(bounds.min.y, vertex.position.y)};
    bounds.max = {std::max(bounds.max.x, vertex.position.x), std::max(bounds.max.y, vertex.position.y)};
  }
  return bounds;
}

bool DrawList::IsOpaque() const {
  // One item must cover the area alone; two halves side by side do not count.
  return clearColor.a >= 1 || std::ranges::any_of(items, [&](const DrawItem& item) { return item.solid.Covers(area); });
}

}  // namespace orchard::render
