#include "engine/graphics/window_placement.h"

#include <algorithm>
#include <cmath>

namespace orchard::render {
namespace {

// Whole points within the usable area, so that the first row and column are on it too.
float Settle(float start, float size, float from, float to) {
  return std::floor(std::max(from, std::min(start, to - size)));
}

// A window manager may round a size by a point.
bool Near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

}  // namespace

Vec2 FittingSize(Vec2 wanted, const Desktop& desktop) {
  const Vec2 room = desktop.usable.Size() - Vec2{0, desktop.titleBar};
  if (wanted.x <= room.x && wanted.y <= room.y) return wanted;
  const float scale = std::min(room.x / wanted.x, room.y / wanted.y);
  return {std::floor(wanted.x * scale), std::floor(wanted.y * scale)};
}

Vec2 PlacedCorner(const Rect& current, Vec2 size, const Desktop& desktop) {
  const Vec2 corner = current.Centre() - size / 2;
  const Rect& usable = desktop.usable;
  return {Settle(corner.x, size.x, usable.min.x, usable.max.x),
          Settle(corner.y, size.y, usable.min.y + desktop.titleBar, usable.max.y)};
}

SizeRequest::Verdict SizeRequest::Judge(Vec2 seen, bool fillsDesktop, double now) {
  if (fillsDesktop || now - askedAt_ >= kWatchSeconds) return Verdict::kSettled;
  if (Near(seen, size_) || now - askedAt_ < kAnswerSeconds) return Verdict::kWatching;
  if (asks_ == kMostAsks) return Verdict::kSettled;
  ++asks_;
  askedAt_ = now;
  return Verdict::kAskAgain;
}

}  // namespace orchard::render
