// Full-screen movie playback.
#pragma once

#include <string>

#include "engine/audio/mixer.h"
#include "engine/routine/routine.h"

namespace orchard::video {

// Shows the movie on black, above everything else, with its sound in `group`. Ends with the movie or at any key, pad
// button or tap, and at once when the file is missing or damaged.
Routine<> PlayFullScreen(std::string path, MixerGroupPtr group = nullptr);

}  // namespace orchard::video
