/*
 * Finds the part of the picture that must be drawn again by comparing two draw lists. Equal items
 * are first paired off from the back, the others are then compared in order from the front, and
 * the boxes of their differences are united. For a pair, the box shrinks from both items' bounds
 * to the changed triangles, or to the changed part of a render target, when the rest is known to
 * be equal.
 */
#include "engine/graphics/damage.h"

#include <algorithm>

#include "engine/graphics/texture_storage.h"

namespace orchard::render {
namespace {

// Holds a reference and a span into the list, which must outlive it. Equality goes by texture
// versions and does not touch the textures.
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
  // Both transforms start from the same unit square, spanned by the quad's corner and its two
  // neighbours. Undoing one and applying the other takes texels to pixels. If 100 x 50 texels fill
  // 200 x 100 pixels from (100, 100), a change from (10, 10) to (20, 20) widens to (8, 8) to (22,
  // 22) and shows from (116, 116) to (144, 144).
  const Affine toPixels{beside.position - corner.position, above.position - corner.position, corner.position};
  const Affine toTexels{(beside.uv - corner.uv) * texels, (above.uv - corner.uv) * texels, corner.uv * texels};
  const Rect change = target.lastChange.ToRect();
  // Filtering mixes neighbouring texels, so a change also shows slightly beyond its own edge.
  const Vec2 filterReach{2, 2};
  return Box::Around((toPixels * toTexels.Inverse()).Bounds({change.min - filterReach, change.max + filterReach}));
}

bool OnlyTargetMovedOn(const ListedItem& before, const ListedItem& after) {
  auto next = before.item.textureVersions;
  // Exactly one version further, because `lastChange` covers the latest change only. After two
  // changes the earlier one would be missed, so that case falls back to the full bounds.
  ++next[kMainSlot];
  return after.item.textureVersions == next && after.vertices.size() == 6 && !after.item.state.minified &&
         std::ranges::equal(before.vertices, after.vertices);
}

Box ItemDamage(const ListedItem& before, const ListedItem& after) {
  const Box both = before.item.bounds.Union(after.item.bounds);
  if (before.item.state != after.item.state) return both;
  // Passes `after`, since the textures of `before` may be gone.
  if (OnlyTargetMovedOn(before, after)) return ShownChange(after).Intersection(both);
  if (before.item.textureVersions != after.item.textureVersions) return both;
  const size_t sameVertices = std::ranges::mismatch(before.vertices, after.vertices).in1 - before.vertices.begin();
  // Rounds down to whole triangles: if the first 7 vertices agree, 6 are skipped, and the triangle
  // with the changed vertex counts in full. Only a common beginning is skipped; equal triangles
  // after the first difference are included.
  const size_t sameTriangles = sameVertices - sameVertices % 3;
  return Box::Around(BoundsOf(before.vertices.subspan(sameTriangles)))
      .Union(Box::Around(BoundsOf(after.vertices.subspan(sameTriangles))))
      .Intersection(both);
}

}  // namespace

Box Damage(const DrawList& before, const DrawList& after) {
  // Another area or background can alter pixels that no item covers, so the whole picture counts.
  if (before.area != after.area || before.clearColor != after.clearColor) return after.area;
  // Pairing the items from both ends keeps one that came or went from counting against all the others.
  size_t beforeEnd = before.items.size();
  size_t afterEnd = after.items.size();
  while (beforeEnd > 0 && afterEnd > 0 && ListedItem(before, beforeEnd - 1) == ListedItem(after, afterEnd - 1)) {
    --beforeEnd;
    --afterEnd;
  }
  // From A, B, C to A, X, B, C, the pass from the back pairs off C and B. A is then compared with
  // A, and X is left over and adds its bounds.
  const size_t paired = std::min(beforeEnd, afterEnd);
  Box damage;
  for (size_t i = 0; i < paired; ++i) damage = damage.Union(ItemDamage({before, i}, {after, i}));
  for (size_t i = paired; i < beforeEnd; ++i) damage = damage.Union(before.items[i].bounds);
  for (size_t i = paired; i < afterEnd; ++i) damage = damage.Union(after.items[i].bounds);
  return damage;
}

}  // namespace orchard::render
