/*
 * Checks playing, mixing and decoding of sound without a loudspeaker. Most tests push time on by
 * hand: Step advances frames of a sixtieth of a second, and HeardLevel then tells what was
 * recorded. The tests on a device use OpenAL's null driver, where real time passes and PlaysFor
 * polls the source until it stops or a limit is reached. Clips of one constant level make the
 * expected loudness a plain product or sum. The audio state is global, so the fixtures close it
 * after each test.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/made_sounds.h"
#include "engine/sound_samples.h"

namespace orchard {
namespace {

// Less than a third of a frame (1/60 is about 0.0167), so a time that is one frame off fails.
constexpr float kClose = 0.005f;

ClipPtr Level(float level, float seconds) { return DecodeClip("level", test::LevelWave(level, seconds)); }

void Step(int frames) {
  while (frames-- > 0) audio::Advance(1.0 / 60);
}

// Steps first, so that a change made just before the call is part of what is measured.
float HeardAfter(int frames) {
  Step(frames);
  return test::HeardLevel();
}

enum class Output { kUnheard, kRecorded, kMissingDevice };

class PlaybackTimes : public testing::TestWithParam<Output> {
 protected:
  void SetUp() override {
    // The variable has to be set before the device is opened. It outlives the test, which is why
    // the fixtures that want a working device set their own value.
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
  // 150 frames are 2.5 seconds of the clip's 3. Neither the source's own pause nor the global one
  // may add to that, so the 15 frames after both give 2.75.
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

  // 15 frames would reach 3.0 exactly; the sixteenth takes the sound past its end, where the time
  // returns to zero.
  Step(16);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0);
}

TEST_P(PlaybackTimes, LoopingCanBeSwitchedShortlyBeforeTheEnd) {
  Step(170);
  source.SetLoop(true);
  // 180 frames are one whole round of the 3 second clip, so the time is again that of frame 170.
  // With the loop off, 12 more frames reach 3.03 seconds and the sound ends.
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
  // SetDecibels goes by the parameter and FindGroup by the name. Aside has no parameter of its own
  // and follows Voice and Master.
  Mixer mixer = Mixer::FromJson("test", R"({"name": "Master", "parameter": "All", "children": [
      {"name": "Voice", "parameter": "Voices", "children": [{"name": "Aside"}]}, {"name": "Music", "parameter": "Tunes"}]})");
  source.SetGroup(mixer.FindGroup("Aside"));
  source.SetClip(Level(0.8f, 1));
  source.Play();
  // Music is not above Aside, so silencing it changes nothing here.
  mixer.SetDecibels("Tunes", -80);
  EXPECT_NEAR(HeardAfter(2), 0.8, kClose);

  // -6.02 decibels halve the level: 0.8 * 0.5 for Master * 0.5 for Voice * 0.5 for the source is
  // 0.1.
  mixer.SetDecibels("All", -6.02f);
  mixer.SetDecibels("Voices", -6.02f);
  source.SetVolume(0.5f);
  EXPECT_NEAR(HeardAfter(2), 0.1, kClose);

  // Values stop at -80, and -80 is true silence: a mere factor of 0.0001 would leave a little
  // sound and fail the exact comparison with 0.
  mixer.SetDecibels("Voices", -200);
  EXPECT_EQ(mixer.Decibels("Voices"), -80);
  EXPECT_EQ(HeardAfter(2), 0);
  EXPECT_FALSE(mixer.SetDecibels("Unknown", 0));
}

TEST_F(Mixing, OneShotsOverlapAndEndWithTheirSource) {
  source.PlayOneShot(Level(0.1f, 0.25f));
  source.PlayOneShot(Level(0.2f, 1));
  // The first shot lasts 15 frames. At frame 10 both sound, 0.1 + 0.2, and at frame 20 the second
  // is left alone.
  EXPECT_NEAR(HeardAfter(10), 0.3, kClose);
  EXPECT_NEAR(HeardAfter(10), 0.2, kClose);
  // The second shot has two thirds of a second to go; replacing its source cuts it off.
  source = SoundSource();
  EXPECT_EQ(HeardAfter(2), 0);
}

TEST_F(Mixing, ALoopHasNoGapAndSurvivesAFrameLongerThanItsQueue) {
  // 0.31 seconds are 18.6 frames, so the clip's end falls inside a frame, and a gap there would be
  // recorded as samples below 0.5.
  source.SetClip(Level(0.5f, 0.31f));
  source.SetLoop(true);
  source.Play();
  HeardAfter(1);
  Step(200);
  EXPECT_THAT(audio::TakeRecording(), testing::Each(testing::FloatNear(0.5f, kClose)));
  audio::Advance(10);
  EXPECT_NEAR(HeardAfter(2), 0.5, kClose);
}

// Bodies that are found to be broken only once they play.
std::vector<ClipPtr> BrokenClips() {
  // Pages missing from the middle, which leave the first and the last whole.
  std::string vorbis = test::Make({test::kVorbis, 2, 44'100, 4});
  // Of 1000 bytes, those from 400 to 599 would go.
  vorbis.erase(vorbis.size() * 2 / 5, vorbis.size() / 5);
  const std::string wave = test::LevelWave(0.5f, 0.5f);
  // DecodeClip takes no length and gives null for unreadable bytes, so the last two clips are
  // built by hand: a half second wave with a stated length that it cannot fill, and bytes that are
  // no sound at all.
  return {DecodeClip("se_torn", vorbis),
          std::make_shared<Clip>("se_short", wave, 2 * audio::kRecordingRate, audio::kRecordingRate),
          std::make_shared<Clip>("se_noise", std::string(50'000, 'x'), audio::kRecordingRate, audio::kRecordingRate)};
}

// Real time passes for a device that is heard; the frames only say when the game looks.
bool PlaysFor(const SoundSource& source, std::chrono::milliseconds longest) {
  // True means still playing when the time was up, false that it stopped before. The source is
  // asked after an Advance, which is where the game learns of an end.
  for (const auto end = std::chrono::steady_clock::now() + longest; std::chrono::steady_clock::now() < end;) {
    audio::Advance(1.0 / 60);
    if (!source.IsPlaying()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

int Threads() {
  // Linux keeps one entry in this folder for each thread of the process.
  return static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task")));
}

enum class Decoding { kInFrame, kOnThread };

class Broken : public testing::TestWithParam<Decoding> {
 protected:
  void SetUp() override {
    log::SetListener([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    if (GetParam() == Decoding::kOnThread) {
      setenv("ALSOFT_DRIVERS", "null", 1);
      audio::Open(audio::Mode::kDevice);
    } else {
      audio::StartRecording();
    }
  }
  void TearDown() override {
    // Audio closes while the listener is still there, so nothing can log into `lines` once the
    // fixture is gone.
    audio::Close();
    log::SetListener({});
  }

  std::vector<std::string> lines;
};

TEST_P(Broken, ABodyThatBreaksEndsItsSoundWithOneLogLine) {
  for (const ClipPtr& clip : BrokenClips()) {
    ASSERT_TRUE(clip);
    SoundSource source;
    source.SetClip(clip);
    // A looping sound has no end of its own, so if it stops, its broken body stopped it.
    source.SetLoop(true);
    source.Play();
    lines.clear();
    EXPECT_FALSE(PlaysFor(source, std::chrono::seconds(5))) << clip->Name();
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr(clip->Name())));
  }
}

INSTANTIATE_TEST_SUITE_P(Audio, Broken, testing::Values(Decoding::kInFrame, Decoding::kOnThread));

class HeardDevice : public testing::Test {
 protected:
  void SetUp() override {
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Counted before Open, so that TearDown can tell whether Close has ended all the threads that
    // were started. `source` is destroyed after TearDown and thus outlives the open device.
    threadsBefore = Threads();
    audio::Open(audio::Mode::kDevice);
  }
  void TearDown() override {
    audio::Close();
    EXPECT_EQ(Threads(), threadsBefore);
  }

  int threadsBefore = 0;
  SoundSource source;
};

TEST_F(HeardDevice, ASoundPlaysFromItsStartFrameToItsEnd) {
  source.SetClip(Level(0.5f, 0.6f));
  source.Play();
  EXPECT_TRUE(PlaysFor(source, std::chrono::milliseconds(200)));
  EXPECT_GT(source.Time(), 0);
  EXPECT_FALSE(PlaysFor(source, std::chrono::seconds(5)));
  EXPECT_EQ(source.Time(), 0);
}

TEST_F(HeardDevice, ALoopGoesRoundUntilItIsSwitchedOffAndPausingHoldsIt) {
  source.SetClip(Level(0.5f, 0.3f));
  source.SetLoop(true);
  source.Play();
  // A second is more than three rounds of the 0.3 second clip.
  EXPECT_TRUE(PlaysFor(source, std::chrono::seconds(1)));
  source.Pause();
  // One frame after the pause settles the time; from then on, real time passing must not move it
  // at all.
  audio::Advance(1.0 / 60);
  const float held = source.Time();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  audio::Advance(1.0 / 60);
  EXPECT_EQ(source.Time(), held);
  source.Resume();
  source.SetLoop(false);
  EXPECT_FALSE(PlaysFor(source, std::chrono::seconds(3)));
}

TEST_F(HeardDevice, SoundsDroppedWhileTheirPiecesAreDecodedLeaveNothingBehind) {
  const ClipPtr clip = DecodeClip("long", test::Make({test::kVorbis, 2, 44'100, 4}));
  for (int round = 0; round < 20; ++round) {
    std::vector<SoundSource> sources(8);
    for (SoundSource& each : sources) {
      each.SetClip(clip);
      each.Play();
    }
    audio::Advance(1.0 / 60);
    // Drops between eight sources (rounds 0, 8 and 16) and one (rounds 7 and 15) a frame after
    // they started. The check is the thread count in TearDown, which also closes the device under
    // the last sound.
    sources.resize(round % 8);
    audio::Advance(1.0 / 60);
  }
  source.SetClip(clip);
  source.Play();
  audio::Advance(1.0 / 60);
}

TEST(Audio, BadBytesReadAsAbsentWithOneLogLine) {
  std::vector<std::string> lines;
  log::SetListener([&](log::Level, std::string_view line) { lines.emplace_back(line); });
  // Nothing at all, a right beginning with no sound after it, and a wave cut off inside its
  // header.
  for (const std::string& bytes :
       {std::string(), std::string("OggS and then nothing"), test::LevelWave(1, 1).substr(0, 30)}) {
    lines.clear();
    EXPECT_EQ(DecodeClip("se_door", bytes), nullptr);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("se_door")));
  }
  // One child that is no object spoils the whole description: even the well formed Master is not
  // found.
  EXPECT_EQ(Mixer::FromJson("desk", R"({"name": "Master", "children": [3]})").FindGroup("Master"), nullptr);
  log::SetListener({});
}

}  // namespace
}  // namespace orchard
