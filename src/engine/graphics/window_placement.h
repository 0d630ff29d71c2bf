// Where the window goes when the engine asks for a size, and how long it keeps asking. A window manager answers a
// request when it likes, may answer with a size of its own (an older one, after a window leaves maximised), and places
// a grown window where its corner was. Counted in the desktop's points, y down, for the window's inside.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace orchard::render {

struct Desktop {
  Rect usable;         // what the display leaves to windows
  float titleBar = 0;  // the window manager's border above a window
  // Its borders at the sides and below.
  float left = 0;
  float right = 0;
  float bottom = 0;

  // Whether a window of that inside lies whole on the desktop with its borders.
  bool Holds(const Rect& inside) const;
};

// `wanted`, or the largest size of its shape that fits on the desktop within the window's borders.
Vec2 FittingSize(Vec2 wanted, const Desktop& desktop);

// A window changing to `size` keeps its `middle`, moved as little as it takes to lie whole on the desktop with its
// borders. Gives the new top left corner.
Vec2 PlacedCorner(Vec2 middle, Vec2 size, const Desktop& desktop);

// The middle that a window keeps through its changes of size. A window stands on whole points, so its middle, worked
// out again from where it stands, would move by half a point with each change; while the window stays where it was
// put, the middle it was given is kept instead.
class KeptMiddle {
 public:
  Vec2 Corner(const Rect& current, Vec2 size, const Desktop& desktop);

 private:
  Vec2 middle_;
  // Where the window was put, inside.
  std::optional<Rect> placed_;
};

// One request for the window's size, watched for a while after it was made and asked again while the window shows
// another size.
class SizeRequest {
 public:
  enum class Verdict { kWatching, kAskAgain, kSettled };

  // A window manager has this long to answer before the request is made again.
  static constexpr double kAnswerSeconds = 0.25;
  // An answer that comes later than this after the last request is the author's own doing.
  static constexpr double kWatchSeconds = 3;
  // A window manager that refuses the size this many times keeps the one it gives.
  static constexpr int kMostAsks = 3;

  SizeRequest(Vec2 size, double now) : size_(size), askedAt_(now) {}

  Vec2 Size() const { return size_; }
  // The size to ask for again, fitted anew: the borders that the window manager tells of may have changed meanwhile,
  // as when a window leaves maximised.
  void Refit(Vec2 size) { size_ = size; }
  // What to do on seeing the window of size `seen`, lying whole on the desktop or not; a window that fills the desktop
  // once the window manager has had time to answer was put there on purpose.
  Verdict Judge(Vec2 seen, bool fillsDesktop, double now, bool liesWhole = true);

 private:
  Vec2 size_;
  double askedAt_;
  int asks_ = 1;
};

}  // namespace orchard::render
