// What a sound's container states about its length and rate, read without setting up a decoder.
#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/decoder.h"

namespace orchard::audio {

// For Ogg Vorbis, plain WAV and FLAC, which state both exactly; nothing for the rest, which a decoder must measure.
std::optional<Decoder::Format> ReadFormat(std::string_view encoded);

}  // namespace orchard::audio
