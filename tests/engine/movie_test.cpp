#include "engine/video/movie.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/storage/files.h"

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
  void TearDown() override { files::Delete(path); }

  const std::string path = testing::TempDir() + "orchard-movie-" + std::to_string(getpid()) + ".mp4";
};

TEST_F(MovieFile, ShowsEachPictureAtItsTimeAndEnds) {
  const auto movie = video::Movie::Open(path);
  ASSERT_TRUE(movie);
  EXPECT_EQ(movie->Pixels().size(), 64 * 48 * 4);
  EXPECT_NEAR(movie->Sound()->Length(), 2, 0.05);
  EXPECT_GT(movie->Pixels()[0], 240);
  EXPECT_FALSE(movie->AdvanceTo(0.05));

  EXPECT_TRUE(movie->AdvanceTo(1.01));
  EXPECT_GT(movie->Pixels()[2], 240);
  movie->AdvanceTo(1.95);
  EXPECT_FALSE(movie->HasEnded());
  movie->AdvanceTo(2.01);
  EXPECT_TRUE(movie->HasEnded());
}

TEST_F(MovieFile, ADamagedOneIsAbsentOrEndsEarly) {
  const std::string whole = *files::Read(path);
  files::Write(path, whole.substr(0, whole.size() / 2));
  const auto cutShort = video::Movie::Open(path);
  ASSERT_TRUE(cutShort);
  cutShort->AdvanceTo(1.5);
  EXPECT_TRUE(cutShort->HasEnded());

  files::Write(path, whole.substr(0, 100));
  EXPECT_FALSE(video::Movie::Open(path));
  EXPECT_FALSE(video::Movie::Open(path + ".missing"));
}

}  // namespace
}  // namespace orchard
