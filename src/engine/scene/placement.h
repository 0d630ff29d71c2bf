// Where an object sits in its parent, and short ways to say it.
#pragma once

#include "engine/base/math.h"

namespace orchard {

struct Placement {
  // Fractions of the parent's rectangle; (0, 0) is its lower left corner.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  // The fraction of the own rectangle that `position` places, and about which it turns and scales.
  Vec2 pivot{0.5f, 0.5f};
  // The pivot's offset from the anchors; y points up.
  Vec2 position;
  // Added to the distance between the anchors, so it is simply the size when they coincide.
  Vec2 size;
};

// Distances are measured inwards from the named edges of the parent.
namespace at {

constexpr Placement Point(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, anchor, position, size}; }

// Centred; also the form for children of a row, column or grid, which positions them.
constexpr Placement Size(float w, float h) { return Point({0.5f, 0.5f}, {}, {w, h}); }
constexpr Placement Centre(float x, float y, float w, float h) { return Point({0.5f, 0.5f}, {x, y}, {w, h}); }
constexpr Placement TopLeft(float left, float top, float w, float h) { return Point({0, 1}, {left, -top}, {w, h}); }
constexpr Placement TopCentre(float top, float w, float h) { return Point({0.5f, 1}, {0, -top}, {w, h}); }
constexpr Placement TopRight(float right, float top, float w, float h) { return Point({1, 1}, {-right, -top}, {w, h}); }
constexpr Placement MiddleLeft(float left, float w, float h) { return Point({0, 0.5f}, {left, 0}, {w, h}); }
constexpr Placement MiddleRight(float right, float w, float h) { return Point({1, 0.5f}, {-right, 0}, {w, h}); }
constexpr Placement BottomLeft(float left, float bottom, float w, float h) {
  return Point({0, 0}, {left, bottom}, {w, h});
}
constexpr Placement BottomCentre(float bottom, float w, float h) { return Point({0.5f, 0}, {0, bottom}, {w, h}); }
constexpr Placement BottomRight(float right, float bottom, float w, float h) {
  return Point({1, 0}, {-right, bottom}, {w, h});
}

// Bands across the parent's width.
constexpr Placement Top(float top, float h, float left, float right) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {(left - right) / 2, -top}, {-left - right, h}};
}
constexpr Placement Top(float top, float h, float margin = 0) { return Top(top, h, margin, margin); }
constexpr Placement Bottom(float bottom, float h, float left, float right) {
  return {{0, 0}, {1, 0}, {0.5f, 0}, {(left - right) / 2, bottom}, {-left - right, h}};
}
constexpr Placement Bottom(float bottom, float h, float margin = 0) { return Bottom(bottom, h, margin, margin); }

constexpr Placement Fill(float left, float top, float right, float bottom) {
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
constexpr Placement Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

}  // namespace at
}  // namespace orchard
