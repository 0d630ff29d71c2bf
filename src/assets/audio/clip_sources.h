// Finding a sound by its file name, in the sources that the preview mode allows.
#pragma once

#include <string>

#include "engine/audio/clip.h"
#include "engine/net/http.h"
#include "engine/routine/routine.h"

namespace orchard {

enum class SoundKind { kMusic, kEffect, kVoice };

// Tries the preview server, local files, the open bundles and the built-in resources. Null when none has the sound.
Routine<ClipPtr> ClipSourceChain(SoundKind kind, std::string name);

// An address without an extension means a WAV file.
HttpRequest GetWebRequestMultimediaAudioClip(const std::string& url);

}  // namespace orchard
