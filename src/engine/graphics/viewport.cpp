/*
 * Works out where the window, the frame and render targets lie in pixels, from one density that
 * they share.
 */
#include "engine/graphics/viewport.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace orchard::render {
namespace {

constexpr int kLargestTarget = 8192;

// The smaller ratio lets the whole frame fit: 800 × 600 units in a 1600 × 900 window get 1.5, so
// `FrameBox` is 1200 × 900 with 200 pixels free on either side.
float Density() {
  const Vec2 window = WindowBox().ToRect().max;
  const Vec2 frame = WorldRoot().ActualSize();
  return std::min(window.x / frame.x, window.y / frame.y);
}

}  // namespace

Box WindowBox() { return Box::Nearest({{}, windowPixels.value_or(WorldRoot().ActualSize())}).Union({0, 0, 1, 1}); }

Box FrameBox() {
  const Box window = WindowBox();
  const Box frame = TargetBox(WorldRoot().ActualSize());
  const int left = (window.right - frame.right) / 2;
  const int bottom = (window.top - frame.top) / 2;
  return {left, bottom, left + frame.right, bottom + frame.top};
}

Affine Mapping(const Rect& rect, const Box& box) {
  const Rect pixels = box.ToRect();
  const Vec2 scale{pixels.Size().x / rect.Size().x, pixels.Size().y / rect.Size().y};
  return {{scale.x, 0}, {0, scale.y}, pixels.min - rect.min * scale};
}

// The union comes last, so that even an empty size keeps one pixel.
Box TargetBox(Vec2 size) {
  return Box::Nearest({{}, size * Density()}).Intersection({0, 0, kLargestTarget, kLargestTarget}).Union({0, 0, 1, 1});
}

}  // namespace orchard::render
