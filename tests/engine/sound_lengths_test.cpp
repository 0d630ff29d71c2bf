// A sound's length and rate, read from its container, against what a decoder measures.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/audio/container.h"
#include "engine/made_sounds.h"
#include "engine/sound_samples.h"
#include "engine/storage/bundle.h"
#include "engine/storage/folders.h"

namespace orchard {
namespace {

using test::kFlac;
using test::kVorbis;
using test::kWave;
using test::Make;

// Every sound that the game ships, loose or in a bundle.
std::vector<std::pair<std::string, std::string>> ContentSounds() {
  // Pairs of a name, for the failure messages, and the file's bytes.
  std::vector<std::pair<std::string, std::string>> sounds;
  for (const std::string& path : files::List(folders::Content())) {
    std::string bytes = files::Read(path).value_or("");
    // Goes by the first bytes and not by the file name. "PK" begins a ZIP archive.
    if (bytes.starts_with("PK")) {
      const BundlePtr bundle = Bundle::FromBytes(path, std::move(bytes));
      // A bundle that does not open adds no sounds here. A clip whose bytes cannot be found is
      // added empty, so that the test fails and names it.
      for (const std::string& name : bundle ? bundle->Names(AssetType::kClip) : std::vector<std::string>()) {
        sounds.emplace_back(fmt::format("{}:{}", path, name), bundle->FindBytes(AssetType::kClip, name).value_or(""));
      }
    } else if (bytes.starts_with("OggS") || bytes.starts_with("RIFF") || bytes.starts_with("fLaC")) {
      sounds.emplace_back(path, std::move(bytes));
    }
  }
  return sounds;
}

TEST(SoundLengths, TheContainerStatesWhatTheDecoderMeasures) {
  auto sounds = ContentSounds();
  // Without this a missing content folder would let the test pass on the made sounds alone.
  EXPECT_GT(sounds.size(), 50u);
  // Lengths run from 0.02 s, which is 882 frames at 44100, up to 3 s. The fifth number cuts a file
  // short; container and decoder must agree on those as well.
  const std::vector<test::MadeSound> made{
      {kVorbis, 1, 44'100, 0.02}, {kVorbis, 2, 22'050, 1.3},   {kVorbis, 1, 48'000, 3},
      {kFlac, 1, 8'000, 0.5},     {kFlac, 2, 96'000, 1.1},     {kFlac, 2, 44'100, 1, 0.5},
      {kWave, 1, 11'025, 0.7},    {kWave, 2, 44'100, 1, 0.45}, {SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 32'000, 0.3}};
  for (const test::MadeSound& sound : made)
    sounds.emplace_back(fmt::format("made {:x}/{}", sound.kind, sounds.size()), Make(sound));
  sounds.emplace_back("made from samples", test::LevelWave(0.5f, 0.4f));

  // The decoder is the measure. It must find frames at all, since two zeros would agree as well.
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
  // In a plain 44-byte WAV header this size fills bytes 40 to 43, right before the samples.
  streamedWave.replace(40, 4, std::string(4, '\0'));  // the size of the samples, not yet known when it was written
  // An Ogg page states the position reached by its end, so the length hangs on the last page,
  // which the cut files lack. Two streams in a row have no single count or rate. The last two are
  // encodings that ReadFormat leaves alone although the files are whole.
  for (const std::string& bytes :
       {std::string("OggS and then nothing"), vorbis.substr(0, 60), vorbis.substr(0, 5000),
        vorbis.substr(0, vorbis.size() - 100), vorbis + Make({kVorbis, 1, 8000, 0.5}), wave.substr(0, 30), streamedWave,
        Make({SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 8000, 1}),
        Make({SF_FORMAT_OGG | SF_FORMAT_OPUS, 1, 48'000, 1})}) {
    // No answer is the right one here: a guessed length would look like a true one to the caller.
    EXPECT_FALSE(audio::ReadFormat(bytes)) << bytes.size();
  }
}

}  // namespace
}  // namespace orchard
