// A device that cannot save, or whose preferences are damaged, never loses or doubles the player's account.
#include <cerrno>

#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "engine/scene/screens.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "support/game_test.h"
#include "support/small_disk.h"

namespace orchard {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

// Shared by the tests below, which expect this sentence both at the launch and in the middle of a
// story.
constexpr const char* kNoSpace = "The device has no space left, so the game cannot save.";

class Device : public GameTest {
 protected:
  std::string File() const { return folders::Preferences() + "/preferences.json"; }
  // Counts the requests the test server has received for one path, which shows whether an account
  // was asked for once, twice or not at all.
  int Sent(std::string_view path) const { return static_cast<int>(server.Requests(path).size()); }
  // The launch goes on to the privacy policy with one registration, whose account the device has stored.
  void ExpectOneAccountStored() {
    game.UntilScreen("PrivacyPolicy");
    EXPECT_EQ(Sent("user/register"), 1);
    // Drops the values held in memory, so that the id compared next is the one read back from the
    // disk. The default of -1 makes a missing entry fail the comparison.
    prefs::Reload();
    EXPECT_EQ(prefs::GetInt(keys::kUserId, -1), server.NewestAccount().State().id);
  }
};

TEST_F(Device, TwoLaunchesOnAFullDiskTellThePlayerAndLeaveOneAccount) {
  const SmallDisk disk(home.Path() + "/preferences");
  // Where the small disk cannot be set up, Refused gives the reason and the test is skipped
  // instead of failing.
  if (!disk.Refused().empty()) GTEST_SKIP() << disk.Refused();
  disk.Fill();
  // Both runs share one home folder, so the second one shows that the first left nothing behind
  // that would change the message or send a registration.
  for (int launch = 1; launch <= 2; ++launch) {
    const DriveResult run = Drive(home.Path(), "until visible Dialog/OK\nlook\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr(kNoSpace));
    EXPECT_THAT(run.output, HasSubstr("No account has been made yet."));
  }
  EXPECT_EQ(Sent("user/register"), 0);

  disk.Free();
  game.Launch();
  ExpectOneAccountStored();
}

TEST_F(Device, ANewAccountWaitsUntilItsTokenIsStoredAndIsNotRegisteredAgain) {
  // Holding the answer back makes room to fill the disk after the request has gone out and before
  // the account arrives.
  server.Inject("user/register", server::Fault::Stall());
  game.Launch();
  game.Until([&] { return Sent("user/register") == 1; }, "the registration");
  // The second value is the error for reading and the third the one for writing, so here reading
  // still works and saving fails.
  files::Simulate({folders::Preferences(), 0, ENOSPC});
  server.ClearFaults();
  // The message returns after it is dismissed for as long as the disk stays full, and the launch
  // does not move on from the language screen.
  for (int round = 0; round < 2; ++round)
    EXPECT_THAT(game.DismissMessage(), HasSubstr("Your new account is waiting to be saved."));
  EXPECT_EQ(screens::ActiveName(), "LanguageSelect");
  files::Simulate({});
  game.Tap("Dialog/OK");
  ExpectOneAccountStored();
}

TEST_F(Device, ARegistrationWhoseAnswerNeverReachedTheDeviceGetsTheSameAccountAtTheNextStart) {
  // The server makes the account, and the device is killed before it hears of it.
  server.Inject("user/register", server::Fault::DropAfter());
  const DriveResult first = Drive(home.Path(), "until visible Dialog/OK\n");
  ASSERT_EQ(first.status, 0) << first.output;
  ASSERT_EQ(Sent("user/register"), 1);
  const int made = server.NewestAccount().State().id;

  prefs::Reload();
  game.Launch();
  game.UntilScreen("PrivacyPolicy");
  // Two requests went out, yet the newest account is still the first one. The stored key is gone
  // by the end, so a later registration would not be tied to this one.
  EXPECT_EQ(Sent("user/register"), 2);
  EXPECT_EQ(server.NewestAccount().State().id, made);
  prefs::Reload();
  EXPECT_EQ(prefs::GetInt(keys::kUserId, -1), made);
  EXPECT_FALSE(prefs::HasKey(keys::kRegistrationKey));
}

// The ticket would come back at the next start, as the lines read would be unread again.
TEST_F(Device, AChapterThatCostsATicketWaitsUntilTheDeviceCanSave) {
  StartAtHome();
  game.Tap("ReadOn");
  game.UntilScreen("Story");
  const int tickets = QARVMainSystem::storyGauge;
  files::Simulate({folders::Preferences(), 0, ENOSPC});
  game.Tap("Chapter/Start");
  const std::string told = game.DismissMessage();
  EXPECT_THAT(told, HasSubstr(kNoSpace));
  EXPECT_THAT(told, HasSubstr("The chapter did not start, and no story ticket was used."));
  // Gives a second message or a late change of screen the time to appear, so that the two checks
  // below mean something.
  game.Settle();
  EXPECT_EQ(screens::ActiveName(), "Story");
  EXPECT_FALSE(game.Sees("Dialog/OK"));

  files::Simulate({});
  game.Tap("Chapter/Start");
  game.UntilScreen("Main");
  // The count equals the one taken before the failed attempt, so neither the refusal nor entering
  // the chapter has lowered it.
  EXPECT_EQ(QARVMainSystem::storyGauge, tickets);
  files::Simulate({folders::Preferences(), 0, ENOSPC});
  EXPECT_THAT(game.DismissMessage(), HasSubstr(kNoSpace));
  files::Simulate({});
}

// One way for the preferences file to be unusable: the bytes written to it, the error a read
// returns (0 for none), and the words the player must be shown as the reason.
struct Damage {
  const char* name;
  std::string bytes;
  int readError;
  const char* why;
  bool folder = false;  // in the file's place
};

class DamagedPreferences : public Device, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedPreferences, AskBeforeANewAccountAndOfferTheTakeOver) {
  const Damage& damage = GetParam();
  if (damage.folder) {
    files::CreateFolder(File());
  } else {
    files::Write(File(), damage.bytes);
  }
  // The error is in force for the reload alone and is lifted right after it, since the account
  // made at the end has to be saved. A row with 0 relies on its bytes or its folder instead.
  files::Simulate({File(), damage.readError, 0});
  prefs::Reload();
  files::Simulate({});
  game.Launch();
  game.UntilVisible("Dialog/Yes");
  EXPECT_THAT(game.TextOf("Dialog/YesNo/Text"), HasSubstr(damage.why));
  EXPECT_THAT(game.TextOf("Dialog/YesNo/Text"), HasSubstr("transfer code"));
  // No makes no account and opens the take-over panel. Closing that and pressing Start asks the
  // question again, and it takes a Yes there to send the one registration.
  game.Tap("Dialog/No");
  game.UntilScreen("Top");
  EXPECT_TRUE(game.Sees("TransferPanel"));
  EXPECT_EQ(Sent("user/register"), 0);

  game.Tap("TransferPanel/Close");
  game.Tap("Start");
  game.UntilVisible("Dialog/Yes");
  game.Tap("Dialog/Yes");
  game.UntilScreen("PrivacyPolicy");
  EXPECT_EQ(Sent("user/register"), 1);
}

// NotReadable and ReadFails hold the same bytes and differ in the error alone, so the reason shown
// has to come from the error. The row's name ends the test's name and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedPreferences,
    testing::Values(Damage{"Cut", R"({"qarv_first_startup":1,"qarv_language_ty)", 0, "is damaged"},
                    Damage{"Empty", "", 0, "is damaged"}, Damage{"Zeros", std::string(512, '\0'), 0, "is damaged"},
                    Damage{"NotReadable", R"({"qarv_user_token":"abc"})", EACCES, "not allowed to read"},
                    Damage{"ReadFails", R"({"qarv_user_token":"abc"})", EIO, "could not be read"},
                    Damage{"Folder", "", 0, "could not be read", true}),
    [](const auto& info) { return info.param.name; });

TEST_F(Device, ATokenThatIsWholeInDamagedPreferencesKeepsTheAccount) {
  const server::AccountEditor account = PrepareReturningPlayer(server);
  ASSERT_TRUE(prefs::SaveNow());
  const std::string bytes = files::Read(File()).value();
  const size_t token = bytes.find(account.token);
  ASSERT_NE(token, std::string::npos);
  // With a token of 3 characters at position 20, the first 24 bytes are kept, ending just after
  // the closing quote. The rest of the JSON is lost, but the token is whole.
  files::Write(File(), bytes.substr(0, token + account.token.size() + 1));  // the token and its quote
  prefs::Reload();
  game.Launch();
  GoHome(game);
  EXPECT_EQ(Sent("user/register"), 0);
  EXPECT_EQ(QARVMainSystem::userStatus->userID, account.State().id);
  // The damaged file is kept as one copy beside the new preferences, not thrown away.
  EXPECT_THAT(prefs::SetAsideCopies(), SizeIs(1));
}

}  // namespace
}  // namespace orchard
