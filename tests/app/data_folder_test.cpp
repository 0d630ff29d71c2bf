#include <gmock/gmock.h>

#include <filesystem>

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

constexpr const char* kReadOnly =
    "The device’s storage is read-only, so the game cannot save. Restarting the device may help.";

size_t Count(const std::string& text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The game opens its window, says once why it cannot keep its files there and what that means, and goes on: a
// returning player whose data folder alone is read-only, or whose whole device is, to the title, and a new device
// whose whole folder is read-only to the language screen, which can make no account.
TEST_F(DataFolder, ThatIsReadOnlyIsToldOnceInTheWindowAndTheGameGoesOn) {
  struct Case {
    const char* name;
    std::string folder;
    bool returning;
    const char* then;
    const char* next;
  };
  const Case cases[] = {
      {"DataFolder", folders::Data(), true, "Until then, downloaded pictures and music cannot be kept.", "Top"},
      {"ReturningDevice", home / "returning", true, "Until then, downloaded pictures and music cannot be kept.", "Top"},
      {"NewDevice", home / "new", false, "No account has been made yet.", "LanguageSelect"}};
  for (const Case& device : cases) {
    SCOPED_TRACE(device.name);
    const SmallDisk disk(device.folder, 64);
    if (!disk.Refused().empty()) GTEST_SKIP() << disk.Refused();
    const bool whole = device.folder != folders::Data();
    if (whole && device.returning) {
      for (const char* part : {"/preferences", "/data"}) {
        std::filesystem::copy(home.Path() + part, device.folder + part,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
      }
    }
    disk.SetReadOnly(true);
    const DriveResult run =
        Drive(whole ? device.folder : home.Path(), "until visible Message/OK\nlook\ntap Message/OK\nuntil screen " +
                                                       std::string(device.next) + "\nwait 300\nlook\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, testing::HasSubstr(std::string(kReadOnly) + " " + device.then));
    EXPECT_EQ(Count(run.output, kReadOnly), 1) << run.output;
    EXPECT_THAT(run.output, testing::Not(testing::HasSubstr("allow")));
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
    EXPECT_THAT(run.output, testing::HasSubstr(kReadOnly));
    EXPECT_THAT(run.output, testing::Not(testing::HasSubstr("free space")));
  }
}

}  // namespace
}  // namespace orchard
