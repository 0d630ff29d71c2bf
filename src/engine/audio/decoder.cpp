/*
 * Decodes through libsndfile, which reads the encoded bytes from memory by way of the callbacks in
 * Memory. When the library cannot open them, the handle stays null and GetFormat answers with 0
 * frames, which is how a caller learns of it. Read and Seek share one position in the sound, and
 * Read gives stereo whatever the channel count.
 */
#include "engine/audio/decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

namespace orchard::audio {
namespace {

// The encoded bytes, presented to the library as a file.
struct Memory {
  std::string_view bytes;
  sf_count_t position = 0;

  static Memory& Of(void* self) { return *static_cast<Memory*>(self); }
  static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t size = Size(self);
    const sf_count_t origin = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? size : 0;
    // Limits the offset rather than the sum, which could overflow. At 40 of 100 bytes, a step of
    // 90 becomes 60 and ends at 100.
    return Of(self).position = origin + std::clamp(offset, -origin, size - origin);
  }

  static sf_count_t Read(void* into, sf_count_t count, void* self) {
    Memory& memory = Of(self);
    // `copy` throws when the position lies past the end, which Seek rules out. At the end it
    // copies 0 bytes.
    const auto copied = static_cast<sf_count_t>(memory.bytes.copy(static_cast<char*>(into), count, memory.position));
    memory.position += copied;
    return copied;
  }
};

}  // namespace

// Lives on the heap, since the library keeps the address of `memory` while the handle is open. The
// handle comes last so that it closes before `memory` goes.
struct Decoder::File {
  Memory memory;
  SF_INFO info{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> handle{nullptr, sf_close};
};

Decoder::Decoder(std::string_view encoded) : file_(std::make_unique<File>(Memory{encoded})) {
  SF_VIRTUAL_IO access{.get_filelen = Memory::Size, .seek = Memory::Seek, .read = Memory::Read, .tell = Memory::Tell};
  file_->handle.reset(sf_open_virtual(&access, SFM_READ, &file_->info, &file_->memory));
}

// Defined here because File is incomplete in the header.
Decoder::~Decoder() = default;

Decoder::Format Decoder::GetFormat() const {
  const SF_INFO& info = file_->info;
  const bool lengthKnown = info.frames > 0 && info.frames != SF_COUNT_MAX;  // a file cut short has none
  if (!file_->handle || !lengthKnown || info.samplerate <= 0 || info.samplerate > kHighestSampleRate) return {};
  return {info.frames, info.samplerate};
}

void Decoder::Seek(std::int64_t frame) { sf_seek(file_->handle.get(), frame, SEEK_SET); }

std::vector<float> Decoder::Read(std::int64_t frames) {
  const int channels = file_->info.channels;
  std::vector<float> decoded(frames * channels);
  const sf_count_t count = std::max<sf_count_t>(sf_readf_float(file_->handle.get(), decoded.data(), frames), 0);

  // Mono goes to both sides; of more than two channels, the first two are kept.
  const int right = channels > 1 ? 1 : 0;
  std::vector<float> stereo(count * 2);
  for (sf_count_t frame = 0; frame < count; ++frame) {
    stereo[frame * 2] = decoded[frame * channels];
    stereo[frame * 2 + 1] = decoded[frame * channels + right];
  }
  return stereo;
}

}  // namespace orchard::audio
