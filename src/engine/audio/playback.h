// One sound that is under way. Its source owns it and the device moves it on.
#pragma once

#include <memory>

#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/stream.h"

namespace orchard::audio {

// What all sounds of one source share.
struct Route {
  float volume = 1;
  MixerGroupPtr group;
};

struct Playback {
  ClipPtr clip;
  std::shared_ptr<const Route> route;
  bool loop = false;
  bool paused = false;
  bool ended = false;
  double frame = 0;
  std::unique_ptr<Stream> stream;  // only while a device is listening
};

// The device keeps the sound going until it ends or its owner drops it.
void Attach(const std::shared_ptr<Playback>& playback);

}  // namespace orchard::audio
