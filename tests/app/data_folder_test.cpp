#include <gmock/gmock.h>

#include "drive/sandbox.h"
#include "engine/storage/folders.h"
#include "support/game_test.h"
#include "support/small_disk.h"

namespace orchard {
namespace {

class DataFolder : public GameTest {
 protected:
  server::AccountEditor account = PrepareReturningPlayer(server);
};

// The game opens its window, says why it cannot keep its files there and what to do, and goes on: a returning player
// whose data folder alone is read-only to the title, and a new device whose whole folder is to the language screen.
TEST_F(DataFolder, ThatCannotBeWrittenIsToldInTheWindowAndTheGameGoesOn) {
  const std::string readOnlyDevice = home / "elsewhere";
  const std::pair<std::string, std::string> cases[] = {{folders::Data(), "Top"}, {readOnlyDevice, "LanguageSelect"}};
  for (const auto& [folder, next] : cases) {
    SCOPED_TRACE(folder);
    const SmallDisk disk(folder, 64);
    if (!disk.Refused().empty()) GTEST_SKIP() << disk.Refused();
    disk.SetReadOnly(true);
    const DriveResult run = Drive(folder == readOnlyDevice ? folder : home.Path(),
                                  "until visible Message/OK\nlook\ntap Message/OK\nuntil screen " + next + "\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, testing::HasSubstr("The game is not allowed to write on this device, so it cannot save. "
                                               "Please allow it in the device’s settings. "
                                               "Until then, downloaded pictures and music cannot be kept."));
  }
}

}  // namespace
}  // namespace orchard
