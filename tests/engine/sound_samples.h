// Sounds whose level is easy to recognise, and a way to measure what is heard.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/device.h"

namespace orchard::test {

// A WAV file that holds one level from start to end.
inline std::string LevelWave(float level, float seconds) {
  const auto frames = static_cast<std::size_t>(std::lround(seconds * audio::kRecordingRate));
  const std::vector samples(2 * frames, static_cast<std::int16_t>(level * 32767));
  return ClipFromSamples("level", samples, audio::kRecordingRate)->Encoded();
}

// The level at the end of what was mixed since the last call.
inline float HeardLevel() {
  const std::vector<float> samples = audio::TakeRecording();
  return samples.empty() ? NAN : samples.back();
}

}  // namespace orchard::test
