// The game itself, in a real window on an X display of its own, under a limit on the size of the files it may write.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "support/game_test.h"

namespace orchard {
namespace {

class FileSizeLimit : public GameTest {};

// The sound device is opened with the limit in force, and the library behind it writes more than the limit allows.
TEST_F(FileSizeLimit, LeavesTheWindowOpenUntilThePlayerClosesIt) {
  if (std::system("command -v xvfb-run xdotool >/dev/null") != 0) GTEST_SKIP() << "xvfb-run and xdotool are needed";
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "orchard";
  const ScratchFolder exchange;
  // The game's status, or "no window" when none came within a minute; a game that does not end when asked to is ended
  // after two minutes, with the status of a time limit. What the window's libraries keep until they are unloaded is
  // not the game's to free, so a leak check would fail the game's status.
  files::Write(exchange / "play.sh", fmt::format(R"(ulimit -f 4096
ASAN_OPTIONS=detect_leaks=0 timeout -k 10 120 '{}' --server {} --data-dir '{}' --size 450x800 &
game=$!
for _ in $(seq 600); do
  window=$(xdotool search --name '^Orchard Letters$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 $game 2>/dev/null || break
  sleep 0.1
done
sleep 2
[ -n "$window" ] && kill -TERM $game 2>/dev/null || echo "no window"
wait $game
echo "status $?"
)",
                                                 program, server.BaseUrl(), home.Path()));
  // An ignored signal stays ignored in a child, and this process ignores it.
  const auto ignored = std::signal(SIGXFSZ, SIG_DFL);
  const int run = std::system(fmt::format("xvfb-run --auto-servernum --server-args='-screen 0 800x1000x24' sh '{}' "
                                          ">'{}' 2>&1",
                                          exchange / "play.sh", exchange / "output")
                                  .c_str());
  std::signal(SIGXFSZ, ignored);
  const std::string output = files::Read(exchange / "output").value_or("");
  ASSERT_EQ(run, 0) << output;
  EXPECT_THAT(output, testing::Not(testing::HasSubstr("no window")));
  EXPECT_THAT(output, testing::HasSubstr("status 0"));
}

// Preferences larger than the limit cannot be saved, and the player is told of the limit, not of a full disk.
TEST_F(FileSizeLimit, SmallerThanThePreferencesIsToldAsSuch) {
  PrepareReturningPlayer(server);
  const DriveResult run = Drive(home.Path(), "until visible Dialog/OK\nlook\n", "", "ulimit -f 1");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, testing::HasSubstr("The system limits the size of the files that the game may write"));
  EXPECT_THAT(run.output, testing::Not(testing::HasSubstr("no space")));
}

}  // namespace
}  // namespace orchard
