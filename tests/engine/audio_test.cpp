#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/sound_samples.h"

namespace orchard {
namespace {

constexpr float kClose = 0.005f;

ClipPtr Level(float level, float seconds) { return DecodeClip("level", test::LevelWave(level, seconds)); }

void Step(int frames) {
  while (frames-- > 0) audio::Advance(1.0 / 60);
}

float HeardAfter(int frames) {
  Step(frames);
  return test::HeardLevel();
}

enum class Output { kUnheard, kRecorded, kMissingDevice };

class PlaybackTimes : public testing::TestWithParam<Output> {
 protected:
  void SetUp() override {
    if (GetParam() == Output::kMissingDevice) setenv("ALSOFT_DRIVERS", "none", 1);
    audio::Open(GetParam() == Output::kMissingDevice ? audio::Mode::kDevice : audio::Mode::kStepped);
    if (GetParam() == Output::kRecorded) audio::StartRecording();
    source.SetClip(Level(0.5f, 3));
    source.Play();
  }
  void TearDown() override { audio::Close(); }

  SoundSource source;
};

TEST_P(PlaybackTimes, RunPauseAndReturnToZero) {
  Step(150);
  EXPECT_NEAR(source.Time(), 2.5, kClose);

  source.Pause();
  Step(60);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  audio::SetPaused(true);
  Step(60);
  audio::SetPaused(false);
  Step(15);
  EXPECT_NEAR(source.Time(), 2.75, kClose);

  Step(16);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0);
}

TEST_P(PlaybackTimes, LoopingCanBeSwitchedShortlyBeforeTheEnd) {
  Step(170);
  source.SetLoop(true);
  Step(180);
  EXPECT_NEAR(source.Time(), 170 / 60.0, kClose);
  source.SetLoop(false);
  Step(12);
  EXPECT_FALSE(source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Audio, PlaybackTimes,
                         testing::Values(Output::kUnheard, Output::kRecorded, Output::kMissingDevice));

class Mixing : public testing::Test {
 protected:
  void SetUp() override { audio::StartRecording(); }
  void TearDown() override { audio::Close(); }

  SoundSource source;
};

TEST_F(Mixing, NestedGroupsAndTheVolumeMultiply) {
  Mixer mixer = Mixer::FromJson("test", R"({"name": "Master", "parameter": "All", "children": [
      {"name": "Voice", "parameter": "Voices", "children": [{"name": "Aside"}]}, {"name": "Music", "parameter": "Tunes"}]})");
  source.SetGroup(mixer.FindGroup("Aside"));
  source.SetClip(Level(0.8f, 1));
  source.Play();
  mixer.SetDecibels("Tunes", -80);
  EXPECT_NEAR(HeardAfter(2), 0.8, kClose);

  mixer.SetDecibels("All", -6.02f);
  mixer.SetDecibels("Voices", -6.02f);
  source.SetVolume(0.5f);
  EXPECT_NEAR(HeardAfter(2), 0.1, kClose);

  mixer.SetDecibels("Voices", -200);
  EXPECT_EQ(mixer.Decibels("Voices"), -80);
  EXPECT_EQ(HeardAfter(2), 0);
  EXPECT_FALSE(mixer.SetDecibels("Unknown", 0));
}

TEST_F(Mixing, OneShotsOverlapAndEndWithTheirSource) {
  source.PlayOneShot(Level(0.1f, 0.25f));
  source.PlayOneShot(Level(0.2f, 1));
  EXPECT_NEAR(HeardAfter(10), 0.3, kClose);
  EXPECT_NEAR(HeardAfter(10), 0.2, kClose);
  source = SoundSource();
  EXPECT_EQ(HeardAfter(2), 0);
}

TEST_F(Mixing, ALoopHasNoGapAndSurvivesAFrameLongerThanItsQueue) {
  source.SetClip(Level(0.5f, 0.31f));
  source.SetLoop(true);
  source.Play();
  HeardAfter(1);
  Step(200);
  EXPECT_THAT(audio::TakeRecording(), testing::Each(testing::FloatNear(0.5f, kClose)));
  audio::Advance(10);
  EXPECT_NEAR(HeardAfter(2), 0.5, kClose);
}

TEST(Audio, BadBytesReadAsAbsentWithOneLogLine) {
  std::vector<std::string> lines;
  log::SetListener([&](log::Level, std::string_view line) { lines.emplace_back(line); });
  for (const std::string& bytes :
       {std::string(), std::string("OggS and then nothing"), test::LevelWave(1, 1).substr(0, 30)}) {
    lines.clear();
    EXPECT_EQ(DecodeClip("se_door", bytes), nullptr);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("se_door")));
  }
  EXPECT_EQ(Mixer::FromJson("desk", R"({"name": "Master", "children": [3]})").FindGroup("Master"), nullptr);
  log::SetListener({});
}

}  // namespace
}  // namespace orchard
