// The system sounds, for controls that lie below the audio service.
#pragma once

#include <functional>
#include <string>

namespace orchard::kit {

enum class Sound { kNone, kOk, kCancel, kError, kSelect, kChange };

// The audio service sets this; it is given "sysse_ok" and the like.
inline std::function<void(const std::string& name)> soundPlayer;

void PlaySound(Sound sound);

}  // namespace orchard::kit
