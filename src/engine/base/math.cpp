/*
 * Rectangle and affine transform arithmetic for a flat picture, where turns about x and y show as
 * mere shortening.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>

namespace orchard {

Rect Rect::Intersection(const Rect& other) const {
  // Rectangles that do not meet give a minimum above the maximum: 0 to 1 and 2 to 3 give 2 to 1.
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, Angles rotation, Vec2 scale) {
  if (rotation == Angles{}) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(Radians(rotation.z));
  const float sin = std::sin(Radians(rotation.z));
  // A turn of 60 degrees about y halves the extent along x, as its cosine is 0.5.
  const Vec2 foreshortening{std::cos(Radians(rotation.y)), std::cos(Radians(rotation.x))};
  return {Vec2{cos, sin} * scale.x * foreshortening, Vec2{-sin, cos} * scale.y * foreshortening, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 centre = *this * rect.Centre();
  const Vec2 half = rect.Size() / 2;
  // Absolute values cover all four corners at once: halves of 2 and 1 turned by 90 degrees reach 1
  // and 2.
  const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                   std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
  return {centre - reach, centre + reach};
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // A transform flattened by a zero scale cannot be undone; the all-zero result sends points to
  // the origin.
  if (determinant == 0) return {{}, {}, {}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Chosen so that the old origin maps back to zero; it needs the inverted axes first.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

}  // namespace orchard
