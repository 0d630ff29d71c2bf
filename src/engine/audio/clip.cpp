/*
 * Builds clips from encoded bytes, from a file or from raw samples. All three ways end in
 * DecodeClip, which asks the container for length and rate first and opens a decoder only when
 * that gives nothing. Raw samples get a WAV header in front, so they are measured and played like
 * the content of a file.
 */
#include "engine/audio/clip.h"

#include "engine/audio/container.h"
#include "engine/audio/decoder.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace orchard {
namespace {

// Lowest byte first; bits beyond `width` bytes are dropped. 44100 is 0xAC44, so four bytes of it
// are 44 AC 00 00.
void AppendLittleEndian(std::string& bytes, std::size_t value, int width) {
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string StereoWaveHeader(std::size_t dataSize, int sampleRate) {
  constexpr int kFrameSize = 4;
  std::string header = "RIFF";
  // The size leaves out the 8 bytes up to and including itself, so the 44 header bytes count as
  // 36.
  AppendLittleEndian(header, dataSize + 36, 4);
  header += "WAVEfmt ";
  AppendLittleEndian(header, 16, 4);  // size of this chunk
  AppendLittleEndian(header, 1, 2);   // plain samples
  AppendLittleEndian(header, 2, 2);   // channels
  AppendLittleEndian(header, sampleRate, 4);
  AppendLittleEndian(header, static_cast<std::size_t>(sampleRate) * kFrameSize, 4);
  AppendLittleEndian(header, kFrameSize, 2);
  AppendLittleEndian(header, 16, 2);  // bits of a sample
  header += "data";
  AppendLittleEndian(header, dataSize, 4);
  return header;
}

}  // namespace

ClipPtr DecodeClip(std::string name, std::string bytes) {
  // Setting up a decoder only to measure the sound costs milliseconds for the common kinds.
  auto format = audio::ReadFormat(bytes);
  // GetFormat reports a failure as 0 frames, so from here on `format` holds a value.
  if (!format) format = audio::Decoder(bytes).GetFormat();
  if (format->frames == 0) {
    log::Warning("The sound \"{}\" cannot be decoded", name);
    return nullptr;
  }
  // The decoder that viewed `bytes` was a temporary and is gone, so they can be moved.
  return std::make_shared<Clip>(std::move(name), std::move(bytes), format->frames, format->sampleRate);
}

ClipPtr LoadClip(std::string name, const std::string& path) {
  auto bytes = files::Read(path);
  return bytes ? DecodeClip(std::move(name), std::move(*bytes)) : nullptr;
}

ClipPtr ClipFromSamples(std::string name, std::span<const std::int16_t> samples, int sampleRate) {
  std::string wave = StereoWaveHeader(samples.size_bytes(), sampleRate);
  wave.append(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
  return DecodeClip(std::move(name), std::move(wave));
}

}  // namespace orchard
