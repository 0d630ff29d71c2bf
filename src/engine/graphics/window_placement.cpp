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

bool Desktop::Holds(const Rect& inside) const {
  return inside.min.x - left >= usable.min.x && inside.min.y - titleBar >= usable.min.y &&
         inside.max.x + right <= usable.max.x && inside.max.y + bottom <= usable.max.y;
}

Vec2 FittingSize(Vec2 wanted, const Desktop& desktop) {
  const Vec2 room = desktop.usable.Size() - Vec2{desktop.left + desktop.right, desktop.titleBar + desktop.bottom};
  if (wanted.x <= room.x && wanted.y <= room.y) return wanted;
  const float scale = std::min(room.x / wanted.x, room.y / wanted.y);
  return {std::floor(wanted.x * scale), std::floor(wanted.y * scale)};
}

Vec2 PlacedCorner(Vec2 middle, Vec2 size, const Desktop& desktop) {
  const Vec2 corner = middle - size / 2;
  const Rect& usable = desktop.usable;
  return {Settle(corner.x, size.x, usable.min.x + desktop.left, usable.max.x - desktop.right),
          Settle(corner.y, size.y, usable.min.y + desktop.titleBar, usable.max.y - desktop.bottom)};
}

Vec2 KeptMiddle::Corner(const Rect& current, Vec2 size, const Desktop& desktop) {
  // Moved or resized since, by its author or its window manager.
  if (!placed_ || !Near(current.min, placed_->min) || !Near(current.Size(), placed_->Size()))
    middle_ = current.Centre();
  const Vec2 corner = PlacedCorner(middle_, size, desktop);
  // Pushed back onto the desktop, it has a middle of its own.
  if (!desktop.Holds({middle_ - size / 2, middle_ + size / 2})) middle_ = corner + size / 2;
  placed_ = Rect{corner, corner + size};
  return corner;
}

SizeRequest::Verdict SizeRequest::Judge(Vec2 seen, bool fillsDesktop, double now, bool liesWhole) {
  // Right after the request, a window may still tell of the maximised state that it is leaving.
  const bool answered = now - askedAt_ >= kAnswerSeconds;
  if ((fillsDesktop && answered) || now - askedAt_ >= kWatchSeconds) return Verdict::kSettled;
  if ((Near(seen, size_) && liesWhole) || !answered) return Verdict::kWatching;
  if (asks_ == kMostAsks) return Verdict::kSettled;
  ++asks_;
  askedAt_ = now;
  return Verdict::kAskAgain;
}

}  // namespace orchard::render
