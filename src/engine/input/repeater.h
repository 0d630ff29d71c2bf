// Times the repeats of a held key.
#pragma once

#include "engine/base/frame_time.h"

namespace orchard {

class Repeater {
 public:
  explicit constexpr Repeater(double interval) : interval_(interval) {}

  void Restart() { due_ = frame::RealSeconds() + kFirstDelay; }
  bool Fires() {
    if (frame::RealSeconds() < due_) return false;
    // Counted from now, not from the time it was due, so a long frame gives one repeat instead of
    // a burst of overdue ones.
    due_ = frame::RealSeconds() + interval_;
    return true;
  }

 private:
  static constexpr double kFirstDelay = 0.45;

  double interval_;
  double due_ = 0;
};

}  // namespace orchard
