/*
 * Builds the meshes of images. `Image::BuildMesh` first fits the sprite to the rectangle, then
 * crops it to the filled part, and only then cuts slices, rounds corners or adds a plain quad. A
 * `Patch` ties positions to texture coordinates throughout, so cropping cuts the picture off
 * rather than squeezing it.
 */
#include "engine/graphics/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/density.h"

namespace orchard {
namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
constexpr int kCornerSteps = 10;

// A part of a texture laid over a rectangle.
struct Patch {
  Rect where;
  Rect uv;

  // Linear, and goes on beyond the edges: in a patch from 0 to 200 with uv 0 to 1, 50 gives 0.25
  // and 210 gives 1.05. `where` must have a width and a height, as both are divided by.
  Vec2 UvAt(Vec2 point) const {
    const Vec2 offset = point - where.min;
    return uv.min + uv.Size() * Vec2{offset.x / where.Size().x, offset.y / where.Size().y};
  }
};

// A 200 by 100 picture in a 100 by 100 rectangle has ratios 0.5 and 1. `kContain` takes the
// smaller and gives 100 by 50; `kCover` gives 200 by 100, which sticks out until the caller crops
// it.
Rect ScaledToFit(const Rect& rect, Vec2 native, Image::Fit fit) {
  if (fit != Image::Fit::kContain && fit != Image::Fit::kCover) return rect;
  const float across = rect.Size().x / native.x;
  const float upwards = rect.Size().y / native.y;
  const Vec2 half = native * (fit == Image::Fit::kContain ? std::min(across, upwards) : std::max(across, upwards)) / 2;
  return {rect.Centre() - half, rect.Centre() + half};
}

Rect FilledPart(Rect rect, float amount, Image::FillFrom from) {
  // With an amount of 0.25 from the left, a width of 200 misses 150, which comes off the right
  // edge.
  const Vec2 missing = rect.Size() * (1 - Clamp01(amount));
  const int axis = from == Image::FillFrom::kLeft || from == Image::FillFrom::kRight ? 0 : 1;
  if (from == Image::FillFrom::kLeft || from == Image::FillFrom::kBottom) {
    rect.max[axis] -= missing[axis];
  } else {
    rect.min[axis] += missing[axis];
  }
  return rect;
}

void AddPatch(Mesh& mesh, const Patch& patch, const Rect& shown, Color color) {
  const Rect part = patch.where.Intersection(shown);
  // The test comes before `UvAt`, which would divide by zero for a patch without extent.
  if (!part.Empty()) AddQuad(mesh, part, {patch.UvAt(part.min), patch.UvAt(part.max)}, color);
}

void AddSlices(Mesh& mesh, const Sprite& sprite, const Rect& rect, const Rect& shown, Color color) {
  const Vec2 low{sprite.border.left, sprite.border.bottom};
  const Vec2 high{sprite.border.right, sprite.border.top};
  // Both axes shrink alike, so that round corners stay round.
  float shrink = 1;
  for (const int axis : {0, 1}) {
    // Borders of 30 and 30 in a width of 40 give 40 / 60, so each is drawn 20 wide and the middle
    // column vanishes. An axis without borders would divide by zero.
    if (low[axis] + high[axis] > 0) shrink = std::min(shrink, rect.Size()[axis] / (low[axis] + high[axis]));
  }
  const Vec2 perUnit{1 / sprite.size.x, 1 / sprite.size.y};
  const std::array<Vec2, 4> cuts{rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
  // Taken from the borders before shrinking, so that a shrunken corner still shows all of its part
  // of the sprite.
  const std::array<Vec2, 4> uvs{Vec2{}, low * perUnit, Vec2{1, 1} - high * perUnit, Vec2{1, 1}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      AddPatch(mesh, {cell(cuts), cell(uvs)}, shown, color);
    }
  }
}

// A fan, with a rim one pixel wide that fades out to smooth the curves.
void AddRounded(Mesh& mesh, const Patch& patch, const Rect& shown, float radius, Color color) {
  const Vec2 half = shown.Size() / 2;
  radius = std::min({radius, half.x, half.y});
  // No more than the radius, or the inner rim would turn inside out. At two pixels a unit it is
  // 0.25.
  const float halfPixel = std::min(0.5f / render::meshDensity, radius);
  const auto rim = [&](int index, float reach, Color shade) {
    constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    // Each corner takes 11 indices, from 0 to 90 degrees. The step from index 10 to 11 keeps the
    // angle but changes the corner, which makes the straight edge; index 44 wraps round to the
    // first point and closes the outline.
    const int corner = index / (kCornerSteps + 1) % 4;
    const float angle = kPi / 2 * (corner + static_cast<float>(index % (kCornerSteps + 1)) / kCornerSteps);
    const Vec2 point = shown.Centre() + kCorners[corner] * (half - Vec2{radius, radius}) +
                       Vec2{std::cos(angle), std::sin(angle)} * (radius + reach);
    return Vertex{point, patch.UvAt(point), shade};
  };
  const Vertex centre{shown.Centre(), patch.UvAt(shown.Centre()), color};
  Vertex inner = rim(0, -halfPixel, color);
  Vertex outer = rim(0, halfPixel, color.WithAlpha(0));
  for (int i = 1; i <= 4 * (kCornerSteps + 1); ++i) {
    const Vertex nextInner = rim(i, -halfPixel, color);
    const Vertex nextOuter = rim(i, halfPixel, color.WithAlpha(0));
    // One triangle of the fan, then two for the piece of rim outside it.
    mesh.insert(mesh.end(), {centre, inner, nextInner, inner, outer, nextOuter, nextOuter, nextInner, inner});
    inner = nextInner;
    outer = nextOuter;
  }
}

// Draws stretched anchors together without moving the pivot.
void FixSize(Object& object, Vec2 size) {
  // Both old anchors are read before either is written: anchors 0 and 1 with a pivot of 0.25 both
  // become 0.25.
  object.anchorMax = object.anchorMin += (object.anchorMax - object.anchorMin) * object.pivot;
  object.size = size;
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) FixSize(Owner(), sprite->size);
}

void Image::BuildMesh(const Rect& rect, Mesh& mesh) {
  const Sprite* picture = stateSprite ? stateSprite.get() : sprite.get();
  // A sprite that has no texture draws nothing, whatever `hideWhenEmpty` says.
  if (rect.Empty() || (picture ? !picture->texture : hideWhenEmpty)) return;
  const Patch patch{picture ? ScaledToFit(rect, picture->size, fit) : rect, kWholeTexture};
  // What `kCover` crops away does not count towards the fill or the shade.
  const Rect whole = patch.where.Intersection(rect);
  const Rect shown = FilledPart(whole, fillAmount, fillFrom);
  if (fillAmount <= 0 || shown.Empty()) return;

  // The mesh may already hold vertices, which the shade below must leave alone.
  const size_t first = mesh.size();
  if (picture && fit == Fit::kSliced) {
    AddSlices(mesh, *picture, rect, shown, color);
  } else if (cornerRadius > 0) {
    AddRounded(mesh, patch, shown, cornerRadius, color);
  } else {
    AddPatch(mesh, patch, shown, color);
  }
  for (size_t i = first; bottomShade && i < mesh.size(); ++i) {
    // Measured over `whole`, not `shown`, so that the shade stays put as the fill changes. Clamped
    // because the soft rim reaches past the edges.
    const float height = Clamp01((mesh[i].position.y - whole.min.y) / whole.Size().y);
    mesh[i].color = mesh[i].color * Lerp(*bottomShade, kWhite, height);
  }
}

TexturePtr Image::MainTexture() const {
  // Must choose as `BuildMesh` does, or the mesh would be laid out for another picture.
  const SpritePtr& picture = stateSprite ? stateSprite : sprite;
  return picture ? picture->texture : nullptr;
}

void RawImage::SetNativeSize() {
  if (texture) FixSize(Owner(), texture->Size());
}

}  // namespace orchard
