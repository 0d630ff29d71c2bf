// A sound's length and rate, read from its container, against what a decoder measures.
#include <gmock/gmock.h>
#include <sndfile.h>

#include <cmath>

#include "engine/audio/container.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/sound_samples.h"
#include "engine/storage/bundle.h"
#include "engine/storage/folders.h"
#include "support/scratch_folder.h"

namespace orchard {
namespace {

struct Made {
  int kind;
  int channels;
  int sampleRate;
  double seconds;
  double kept = 1;  // the share of the bytes left when the file is cut short
};

// Written by the library that decodes, so that the two sides agree only where the reading is right.
std::string Make(const Made& made) {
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
  return bytes.substr(0, static_cast<std::size_t>(std::lround(bytes.size() * made.kept)));
}

constexpr int kVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr int kFlac = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
constexpr int kWave = SF_FORMAT_WAV | SF_FORMAT_PCM_24;

// Every sound that the game ships, loose or in a bundle.
std::vector<std::pair<std::string, std::string>> ContentSounds() {
  std::vector<std::pair<std::string, std::string>> sounds;
  for (const std::string& path : files::List(folders::Content())) {
    std::string bytes = files::Read(path).value_or("");
    if (bytes.starts_with("PK")) {
      const BundlePtr bundle = Bundle::FromBytes(path, std::move(bytes));
      for (const std::string& name : bundle ? bundle->Names(AssetType::kClip) : std::vector<std::string>()) {
        sounds.emplace_back(path + ":" + name, bundle->FindBytes(AssetType::kClip, name).value_or(""));
      }
    } else if (bytes.starts_with("OggS") || bytes.starts_with("RIFF") || bytes.starts_with("fLaC")) {
      sounds.emplace_back(path, std::move(bytes));
    }
  }
  return sounds;
}

TEST(SoundLengths, TheContainerStatesWhatTheDecoderMeasures) {
  auto sounds = ContentSounds();
  EXPECT_GT(sounds.size(), 50u);
  const std::vector<Made> made{
      {kVorbis, 1, 44'100, 0.02}, {kVorbis, 2, 22'050, 1.3},   {kVorbis, 1, 48'000, 3},
      {kFlac, 1, 8'000, 0.5},     {kFlac, 2, 96'000, 1.1},     {kFlac, 2, 44'100, 1, 0.5},
      {kWave, 1, 11'025, 0.7},    {kWave, 2, 44'100, 1, 0.45}, {SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 32'000, 0.3}};
  for (const Made& sound : made)
    sounds.emplace_back(fmt::format("made {:x}/{}", sound.kind, sounds.size()), Make(sound));
  sounds.emplace_back("made from samples", test::LevelWave(0.5f, 0.4f));

  for (const auto& [name, bytes] : sounds) {
    const auto read = audio::ReadFormat(bytes);
    const audio::Decoder::Format decoded = audio::Decoder(bytes).GetFormat();
    ASSERT_TRUE(read) << name;
    EXPECT_GT(decoded.frames, 0) << name;
    EXPECT_EQ(read->frames, decoded.frames) << name;
    EXPECT_EQ(read->sampleRate, decoded.sampleRate) << name;
  }
}

TEST(SoundLengths, WhatTheContainerCannotSayIsLeftToTheDecoder) {
  const std::string vorbis = Make({kVorbis, 2, 44'100, 1});
  const std::string wave = test::LevelWave(0.5f, 0.1f);
  std::string streamedWave = wave;
  streamedWave.replace(40, 4, std::string(4, '\0'));  // the size of the samples, not yet known when it was written
  for (const std::string& bytes :
       {std::string("OggS and then nothing"), vorbis.substr(0, 60), vorbis.substr(0, 5000),
        vorbis.substr(0, vorbis.size() - 100), vorbis + Make({kVorbis, 1, 8000, 0.5}), wave.substr(0, 30), streamedWave,
        Make({SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 8000, 1}),
        Make({SF_FORMAT_OGG | SF_FORMAT_OPUS, 1, 48'000, 1})}) {
    EXPECT_FALSE(audio::ReadFormat(bytes)) << bytes.size();
  }
}

}  // namespace
}  // namespace orchard
