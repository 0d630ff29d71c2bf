/*
 * Plays a two-second film that ffmpeg makes for each test, first through Movie alone, by advancing
 * it to chosen times, then through the full-screen routine, by stepping frames. The film lies in a
 * scratch folder that goes with the fixture. Teardown shuts the world down before it closes the
 * audio.
 */
#include "engine/video/movie.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/frame_loop.h"
#include "engine/graphics/display.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/sound_samples.h"
#include "engine/video/full_screen.h"
#include "support/scratch_folder.h"

namespace orchard {
namespace {

// Two seconds with a tone: the first red, the second blue.
class MovieFile : public testing::Test {
 protected:
  void SetUp() override {
    const std::string command =
        "ffmpeg -v error -y -f lavfi -i 'color=red:64x48:10:d=1[a];color=blue:64x48:10:d=1[b];[a][b]concat' "
        "-f lavfi -i sine=d=2 -pix_fmt yuv420p -movflags faststart '" +
        path + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  void TearDown() override {
    ShutDownWorld();
    audio::Close();
  }

  Task PlayFullScreen() { return CreatePersistent("Projector").Add<Component>().Start(video::PlayFullScreen(path)); }

  // Stands before path, which is built from it: members are initialised in the order of their
  // declaration.
  const ScratchFolder folder;
  const std::string path = folder.Path() + "/film.mp4";
};

TEST_F(MovieFile, ShowsEachPictureAtItsTimeAndEnds) {
  const auto movie = video::Movie::Open(path);
  ASSERT_TRUE(movie);
  EXPECT_EQ(movie->Pixels().size(), 64 * 48 * 4);
  EXPECT_NEAR(movie->Sound()->Length(), 2, 0.05);
  EXPECT_GT(movie->Pixels()[0], 240);
  // At ten pictures a second the first one lasts until 0.1 s, so 0.05 s brings nothing new.
  EXPECT_FALSE(movie->AdvanceTo(0.05));

  // The eleventh picture, the first blue one, starts at 1.0 s. Byte 2 of a pixel is its blue.
  EXPECT_TRUE(movie->AdvanceTo(1.01));
  EXPECT_GT(movie->Pixels()[2], 240);
  movie->AdvanceTo(1.95);
  EXPECT_FALSE(movie->HasEnded());
  movie->AdvanceTo(2.01);
  EXPECT_TRUE(movie->HasEnded());
}

TEST_F(MovieFile, ADamagedOneIsAbsentOrEndsEarly) {
  const std::string whole = *files::Read(path);
  // With faststart the index stands ahead of the pictures, so half a file still opens; the 100
  // bytes tried below are too few for that.
  files::Write(path, whole.substr(0, whole.size() / 2));
  const auto cutShort = video::Movie::Open(path);
  ASSERT_TRUE(cutShort);
  cutShort->AdvanceTo(1.5);
  EXPECT_TRUE(cutShort->HasEnded());

  files::Write(path, whole.substr(0, 100));
  EXPECT_FALSE(video::Movie::Open(path));
  EXPECT_FALSE(video::Movie::Open(path + ".missing"));
}

TEST_F(MovieFile, PlaysFullScreenWithSoundUntilItEnds) {
  audio::StartRecording();
  const Task playing = PlayFullScreen();
  // 90 frames at 60 a second are 1.5 s, well inside the blue second.
  for (int frame = 0; frame < 90; ++frame) StepFrame();
  const Bitmap picture = display::Capture();
  EXPECT_GT(picture.At(picture.width / 2, picture.height / 2).b, 0.9f);
  // The film keeps its shape, so the top edge of the screen lies outside it and shows no blue.
  EXPECT_EQ(picture.At(picture.width / 2, 0).b, 0);
  EXPECT_GT(std::ranges::max(audio::TakeRecording()), 0.05f);

  EXPECT_FALSE(playing.Done());
  // 125 frames in all make about 2.08 s, just past the end.
  for (int frame = 0; frame < 35; ++frame) StepFrame();
  EXPECT_TRUE(playing.Done());
  EXPECT_FALSE(FindObject("FullScreenMovie"));
}

TEST_F(MovieFile, AnyKeyCancelsThePlaybackAndItsSound) {
  audio::StartRecording();
  const Task playing = PlayFullScreen();
  input::report::Key("q", true);
  StepFrame();
  EXPECT_TRUE(playing.Done());
  // One more frame is mixed after the cancelling one, and HeardLevel looks at the last sample
  // alone, so sound from before the key press does not count.
  StepFrame();
  EXPECT_EQ(test::HeardLevel(), 0);
}

}  // namespace
}  // namespace orchard
