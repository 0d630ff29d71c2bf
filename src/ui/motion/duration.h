// The animations count frames; their durations are given in milliseconds.
#pragma once

#include "engine/base/frame_time.h"

namespace orchard {

// With `countsFrames`, `time` is a number of frames already.
inline float DurationInFrames(int time, bool countsFrames = false) {
  return countsFrames ? static_cast<float>(time)
                      : static_cast<float>(time) / 1000 * static_cast<float>(frame::targetRate);
}

}  // namespace orchard
