/*
 * Passes a sound's name to `soundPlayer`; until that is set, sounds are dropped.
 */
#include "ui/kit/sound.h"

#include <array>

namespace orchard::kit {

void PlaySound(Sound sound) {
  // Indexed by the enum's value, so both must keep the same order.
  constexpr std::array kNames{"", "sysse_ok", "sysse_cancel", "sysse_error", "sysse_select", "sysse_change"};
  if (soundPlayer && sound != Sound::kNone) soundPlayer(kNames[static_cast<size_t>(sound)]);
}

}  // namespace orchard::kit
