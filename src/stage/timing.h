// The arithmetic that the stage's motions share.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/frame_time.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orchard {

// Shakes and camera moves without a time last until the player reads on.
constexpr int kOpenEndedFrames = 1000;
// The " accel" of a move that starts and ends gently.
constexpr int kEasedAccel = -1;

inline float FramesIn(float milliseconds) { return static_cast<float>(frame::targetRate) * milliseconds / 1000; }

inline int WholeFramesIn(float milliseconds) {
  return static_cast<int>(std::clamp(FramesIn(milliseconds), 0.0f, 1e9f));
}

// Fades between characters count a frame as 16.7 ms at 60 frames a second.
inline float CrossFadeFramesIn(int milliseconds) {
  return static_cast<float>(milliseconds) / (60 / static_cast<float>(frame::targetRate) * 16.7f);
}

// Pictures stand on whole units, which keeps them sharp.
inline Vec2 Truncated(Vec2 point) { return {std::trunc(point.x), std::trunc(point.y)}; }

inline Vec2 ToPoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// From -`amplitude` to `amplitude` - 1 on each axis.
inline Vec2 Jitter(int amplitude) {
  const int x = random::Range(-amplitude, amplitude);
  return ToPoint(x, random::Range(-amplitude, amplitude));
}

// The steps of a move that starts and ends gently. The first step has already left `from`.
class EasedPath {
 public:
  EasedPath(Vec2 from, Vec2 to, float frames) : from_(from), to_(to), step_(frames > 0 ? 1 / frames : 1) {}

  Vec2 Next() {
    progress_ = std::min(progress_ + step_, 1.0f);
    return Truncated(Lerp(from_, to_, progress_ * progress_ * (3 - 2 * progress_)));
  }

 private:
  Vec2 from_;
  Vec2 to_;
  float step_;
  float progress_ = 0;
};

}  // namespace orchard
