#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/texture_storage.h"

namespace orchard::render {
namespace {

// Far-flung and undefined positions must still convert to integers.
int ToPixel(float whole) {
  constexpr float kFar = 1e8f;
  return static_cast<int>(whole > -kFar ? std::min(whole, kFar) : -kFar);
}

struct ListedItem {
  const DrawItem& item;
  std::span<const DrawVertex> vertices;

  ListedItem(const DrawList& list, size_t index) : item(list.items[index]), vertices(list.VerticesOf(item)) {}
  bool operator==(const ListedItem& other) const {
    return item.state == other.item.state && item.textureVersions == other.item.textureVersions &&
           std::ranges::equal(vertices, other.vertices);
  }
};

// Where a quad shows the latest change of its render target.
Box ShownChange(const ListedItem& quad) {
  const Texture::Storage& target = quad.item.textures[kMainSlot]->GetStorage();
  const DrawVertex &corner = quad.vertices[0], &above = quad.vertices[1], &beside = quad.vertices[4];
  const Vec2 texels = target.area.ToRect().max;
  const Affine toPixels{beside.position - corner.position, above.position - corner.position, corner.position};
  const Affine toTexels{(beside.uv - corner.uv) * texels, (above.uv - corner.uv) * texels, corner.uv * texels};
  const Rect change = target.lastChange.ToRect();
  const Vec2 filterReach{2, 2};
  return Box::Around((toPixels * toTexels.Inverse()).Bounds({change.min - filterReach, change.max + filterReach}));
}

bool OnlyTargetMovedOn(const ListedItem& before, const ListedItem& after) {
  auto next = before.item.textureVersions;
  ++next[kMainSlot];
  return after.item.textureVersions == next && after.vertices.size() == 6 && !after.item.state.minified &&
         std::ranges::equal(before.vertices, after.vertices);
}

Box ItemDamage(const ListedItem& before, const ListedItem& after) {
  const Box both = before.item.bounds.Union(after.item.bounds);
  if (before.item.state != after.item.state) return both;
  if (OnlyTargetMovedOn(before, after)) return ShownChange(after).Intersection(both);
  if (before.item.textureVersions != after.item.textureVersions) return both;
  const size_t sameVertices = std::ranges::mismatch(before.vertices, after.vertices).in1 - before.vertices.begin();
  const size_t sameTriangles = sameVertices - sameVertices % 3;
  return Box::Around(BoundsOf(before.vertices.subspan(sameTriangles)))
      .Union(Box::Around(BoundsOf(after.vertices.subspan(sameTriangles))))
      .Intersection(both);
}

}  // namespace

Box Box::Around(const Rect& rect) {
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
  if (Empty() || other.Empty()) return Empty() ? other : *this;
  return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
          std::max(top, other.top)};
}

Rect Box::ToRect() const {
  return {{static_cast<float>(left), static_cast<float>(bottom)}, {static_cast<float>(right), static_cast<float>(top)}};
}

Rect BoundsOf(std::span<const DrawVertex> vertices) {
  if (vertices.empty()) return {};
  Rect bounds{vertices[0].position, vertices[0].position};
  for (const DrawVertex& vertex : vertices) {
    bounds.min = {std::min(bounds.min.x, vertex.position.x), std::min(bounds.min.y, vertex.position.y)};
    bounds.max = {std::max(bounds.max.x, vertex.position.x), std::max(bounds.max.y, vertex.position.y)};
  }
  return bounds;
}

bool DrawList::IsOpaque() const {
  return clearColor.a >= 1 || std::ranges::any_of(items, [&](const DrawItem& item) { return item.solid.Covers(area); });
}

Box Damage(const DrawList& before, const DrawList& after) {
  if (before.area != after.area || before.clearColor != after.clearColor) return after.area;
  // Pairing the items from both ends keeps one that came or went from counting against all the others.
  size_t beforeEnd = before.items.size();
  size_t afterEnd = after.items.size();
  while (beforeEnd > 0 && afterEnd > 0 && ListedItem(before, beforeEnd - 1) == ListedItem(after, afterEnd - 1)) {
    --beforeEnd;
    --afterEnd;
  }
  const size_t paired = std::min(beforeEnd, afterEnd);
  Box damage;
  for (size_t i = 0; i < paired; ++i) damage = damage.Union(ItemDamage({before, i}, {after, i}));
  for (size_t i = paired; i < beforeEnd; ++i) damage = damage.Union(before.items[i].bounds);
  for (size_t i = paired; i < afterEnd; ++i) damage = damage.Union(after.items[i].bounds);
  return damage;
}

}  // namespace orchard::render
