#include <gmock/gmock.h>

#include "core/preference_keys.h"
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

// A download into a data folder that cannot be written says so, however much room the disk reports, and does not send
// the player to free space that would not help.
TEST_F(DataFolder, ThatCannotBeWrittenIsWhatTheDownloadTells) {
  for (const char* key : keys::kTimestamps) prefs::DeleteKey(key);
  prefs::SaveNow();
  for (const int kilobytes : {64, 64 << 10}) {
    SCOPED_TRACE(kilobytes);
    const SmallDisk disk(folders::Data(), kilobytes);
    if (!disk.Refused().empty()) GTEST_SKIP() << disk.Refused();
    disk.SetReadOnly(true);
    const DriveResult run = Drive(home.Path(),
                                  "until visible Message/OK\ntap Message/OK\nuntil screen Top\ntap Start\n"
                                  "tap Dialog/Yes\nuntil visible TryAgain/Yes\nlook\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, testing::HasSubstr("The game is not allowed to write on this device, so it cannot save."));
    EXPECT_THAT(run.output, testing::Not(testing::HasSubstr("free space")));
  }
}

}  // namespace
}  // namespace orchard
