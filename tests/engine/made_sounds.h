// Sound files of any kind that the decoding library writes, written by that library itself.
#pragma once

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "support/scratch_folder.h"

namespace orchard::test {

inline constexpr int kVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
inline constexpr int kFlac = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
inline constexpr int kWave = SF_FORMAT_WAV | SF_FORMAT_PCM_24;

struct MadeSound {
  int kind;
  int channels;
  int sampleRate;
  double seconds;
  double kept = 1;  // the share of the bytes left when the file is cut short
};

// A quiet tone.
inline std::string Make(const MadeSound& made) {
  const ScratchFolder folder;
  SF_INFO info{.samplerate = made.sampleRate, .channels = made.channels, .format = made.kind};
  const std::string path = folder / "made";
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
  const auto frames = static_cast<sf_count_t>(made.seconds * made.sampleRate);
  std::vector<float> samples(frames * made.channels);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
  sf_writef_float(file, samples.data(), frames);
  sf_close(file);
  const std::string bytes = files::Read(path).value_or("");
  return bytes.substr(0, static_cast<std::size_t>(std::lround(static_cast<double>(bytes.size()) * made.kept)));
}

}  // namespace orchard::test
