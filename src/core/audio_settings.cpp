/*
 * Converts between linear volumes and decibels, where 20 dB stand for a factor of ten.
 */
#include "core/audio_settings.h"

#include <algorithm>
#include <cmath>

namespace orchard {

float AudioSettings::ToDecibels(float volume, float maxVolume) {
  constexpr float kQuietest = 0.0001f;
  // Raises 0 to 0.0001, since the logarithm of 0 is not finite. With a maximum of 1, 0.5 gives
  // about -6 dB.
  const float factor = std::max(kQuietest, std::min(volume * maxVolume, maxVolume));
  return std::clamp(20 * std::log10(factor), kSilentDecibels, 0.0f);
}

float AudioSettings::ToVolume(float decibels, float maxVolume) { return std::pow(10.0f, decibels / 20) / maxVolume; }

}  // namespace orchard
