// A take-over brings an account onto a device that holds none of its own, also when the game was killed during it.
#include <cerrno>
#include <filesystem>
#include <random>

#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "engine/scene/screens.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/toolkit/input_field.h"
#include "support/game_test.h"

namespace orchard {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// EnterCode types this password, and the killed take-over's test searches the saved files for it,
// so it must be text that would not turn up there by chance.
constexpr const char* kPassword = "orchard-kin";
constexpr int kGems = 777;
constexpr const char* kNextScenario = "ren_1_2";
constexpr const char* kUnfinished = "Your last transfer may not have finished.";
// A sight of any of these buttons on the way home makes GoHomeUnasked fail.
constexpr const char* kDialogs[] = {"Dialog/Yes", "Dialog/OK", "Dialog/Close"};

// The tests read the server's newest account id only after every account they prepare exists. Any
// account that the device then registers by itself raises that id, and ExpectAccountBack fails.
class TakeOver : public GameTest {
 protected:
  // The account that the player brings: gems, and Ren's story read up to its second chapter.
  server::AccountEditor Elsewhere() {
    server::AccountEditor account = server.CreateAccount();
    account.FinishOpening().AdvanceTo(kNextScenario).SetGems(kGems).SetPassword(kPassword);
    return account;
  }
  // Random bytes in place of the preferences.
  void Damage() {
    // The fixed seed gives the same 4096 bytes in every run, so a failure can be repeated.
    std::mt19937 random(32);
    std::string bytes(4096, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    files::Write(folders::Preferences() + "/preferences.json", bytes);
    // The file was replaced without going through the preferences, so this process has to read it
    // again to stop using the values it held.
    prefs::Reload();
  }
  // Returns lines for a Drive script. They address controls of the transfer panel, so the script
  // must have opened it before them.
  static std::string EnterCode(const server::AccountEditor& account) {
    return "tap TransferPanel/Code\ntype " + account.transferCode + "\ntap TransferPanel/Password\ntype " + kPassword +
           "\ntap TakeOver\n";
  }
  // Counts what has reached the server since its log was last cleared, from driven runs and from
  // the game in this process alike.
  int Sent(std::string_view path) const { return static_cast<int>(server.Requests(path).size()); }

  // From the title to the home screen without a question or a note on the way.
  void GoHomeUnasked() {
    game.UntilScreen("Top");
    // A question that comes up a little after the title gets time to appear before Start is
    // tapped.
    game.Wait(60);
    game.Tap("Start");
    game.Until(
        [&] {
          for (const char* dialog : kDialogs) {
            // Throwing ends the wait at once and names the dialog; returning false would only keep
            // waiting.
            if (game.Sees(dialog)) throw DriveError(std::string("The way home asks: ") + dialog);
          }
          return screens::ActiveName() == "MyPage";
        },
        "the home screen");
    game.Settle();
  }
  // From the title to the home screen, through what a device that lost its preferences meets on the way.
  void GoHomeAgain() {
    game.UntilScreen("Top");
    game.Tap("Start");
    game.Until(
        [&] {
          // The name is read once a round, so a tap that changes the screen cannot set off a
          // second tap in the same round. The rounds also allow for the title coming up twice,
          // before and after the privacy policy.
          const std::string screen = screens::ActiveName();
          if (screen == "DownloadAssets" && game.CanTap("Dialog/Yes")) game.Tap("Dialog/Yes");
          if (screen == "PrivacyPolicy" && game.CanTap("GoTop")) game.Tap("GoTop");
          if (screen == "Top" && game.CanTap("Start")) game.Tap("Start");
          if (screen == "LoginBonus" && game.CanTap("LoginBonus/Close")) game.Tap("LoginBonus/Close");
          return screen == "MyPage";
        },
        "the home screen");
    game.Settle();
  }
  // `newest` is the server's newest account before the device was driven: the device made none of its own.
  void ExpectAccountBack(const server::AccountEditor& account, int newest) {
    // Expects the home screen to be showing, since it reads the header and taps ReadOn there. The
    // fallback of -1 keeps a missing id from passing as the account's.
    EXPECT_EQ(prefs::GetInt(keys::kUserId, -1), account.id);
    EXPECT_EQ(game.TextOf("Header/Gems"), std::to_string(kGems));
    game.Tap("ReadOn");
    game.UntilScreen("Story");
    EXPECT_EQ(QARVMainSystem::scenarioStart->scenarioID, kNextScenario);
    // Two independent witnesses that no account was made: the request log, and the accounts the
    // server holds.
    EXPECT_EQ(Sent("user/register"), 0);
    EXPECT_EQ(server.NewestAccount().id, newest);
    EXPECT_EQ(account.State().gems, kGems);
  }
};

TEST_F(TakeOver, BringsTheAccountBackOntoADamagedDeviceWhoseNextStartGoesHome) {
  const server::AccountEditor account = Elsewhere();
  Damage();
  const int newest = server.NewestAccount().id;
  // The driven run and the later Launch share one home folder, so the second start lives on what
  // the first one saved.
  const DriveResult first =
      Drive(home.Path(), "until visible Dialog/No\ntap Dialog/No\nuntil screen Top\n" + EnterCode(account) +
                             "tap Dialog/Close\ntap Start\nuntil visible Dialog/Yes\ntap Dialog/Yes\n"
                             "until screen PrivacyPolicy\ntap GoTop\nuntil screen Top\ntap Start\n"
                             "until screen LoginBonus\ntap LoginBonus/Close\nuntil screen MyPage\n");
  ASSERT_EQ(first.status, 0) << first.output;
  // Nothing that needs an account was asked before the take-over had brought one.
  const std::vector<std::string> names = server.RequestNames();
  // The iterator points into the local copy of the names, which has to outlive the counts below.
  const auto moved = std::ranges::find(names, "transfer/do");
  // The counts below run from the first request up to this one. Without a take-over they would
  // cover the whole log and prove nothing about order.
  ASSERT_NE(moved, names.end());
  EXPECT_EQ(std::ranges::count(names, "transfer/do"), 1);
  EXPECT_EQ(std::ranges::count(names.begin(), moved, "character/get"), 0);
  EXPECT_EQ(std::ranges::count(names.begin(), moved, "user/status"), 0);

  game.Launch();
  GoHomeUnasked();
  ExpectAccountBack(account, newest);
}

// The server moves the account and the answer is lost; the game is killed at the connection dialog.
struct Before {
  // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Chooses the road to the panel: through the title's transfer link when true, through the
  // declined new start on damaged preferences when false.
  bool ownAccount;
};

class KilledTakeOver : public TakeOver, public testing::WithParamInterface<Before> {};

TEST_P(KilledTakeOver, IsAskedForAgainAtTheNextStartAndBringsTheAccount) {
  const server::AccountEditor account = Elsewhere();
  std::string road = "until visible Dialog/No\ntap Dialog/No\nuntil screen Top\n";
  if (GetParam().ownAccount) {
    PrepareReturningPlayer(server);
    road = "until screen Top\ntap Links/Transfer\n";
  } else {
    Damage();
  }
  server.Inject("transfer/do", server::Fault::DropAfter());
  // Read after the device's own account has been prepared; otherwise that account would look like
  // one made during the take-over.
  const int newest = server.NewestAccount().id;
  const DriveResult killed = Drive(home.Path(), road + EnterCode(account) + "until visible Dialog/OK\nkill\n");
  ASSERT_TRUE(killed.WasKilled()) << killed.output;
  // State() asks the server for the present code, while transferCode is the copy taken when the
  // account was made. They differ once the server has carried out the move.
  ASSERT_NE(account.State().transferCode, account.transferCode) << "the server moved the account";
  EXPECT_TRUE(prefs::HasKey(keys::kTransferUnfinished));
  // Only the mark of an unfinished take-over may stay behind. The password must not be in any
  // file, which is why the player has to enter it again.
  for (const auto& file : std::filesystem::recursive_directory_iterator(home.Path())) {
    if (file.is_regular_file()) EXPECT_THAT(files::Read(file.path()).value_or(""), Not(HasSubstr(kPassword)));
  }

  game.Launch();
  game.UntilText(kUnfinished);
  EXPECT_THAT(game.DismissMessage(), HasSubstr("enter the transfer code and password again"));
  ASSERT_TRUE(game.Sees("TransferPanel"));
  // Reads the file again, so the next check shows that the mark's removal reached the disk and not
  // just memory.
  prefs::Reload();
  EXPECT_FALSE(prefs::HasKey(keys::kTransferUnfinished));
  // This is the code from before the first attempt. The server has replaced it since, yet entering
  // it again must still bring the account.
  game.Find("TransferPanel/Code").Get<InputField>()->SetValue(account.transferCode);
  game.Find("TransferPanel/Password").Get<InputField>()->SetValue(kPassword);
  game.Tap("TakeOver");
  game.Tap("Dialog/Close");
  game.UntilGone("TransferPanel");
  EXPECT_FALSE(prefs::HasKey(keys::kTransferUnfinished));
  // One from the killed run and one from this one.
  EXPECT_EQ(Sent("transfer/do"), 2);
  GoHomeAgain();
  ExpectAccountBack(account, newest);
}

INSTANTIATE_TEST_SUITE_P(Devices, KilledTakeOver,
                         testing::Values(Before{"Damaged", false}, Before{"WithItsOwnAccount", true}),
                         [](const auto& info) { return info.param.name; });

// The device's own account has not finished its opening, which would otherwise play first. Taken again, the take-over
// brings the account; declined, the device's own opening follows from the title.
class CutShortTakeOver : public TakeOver, public testing::WithParamInterface<bool> {};

TEST_P(CutShortTakeOver, IsToldAtTheStartOfADeviceInItsOpening) {
  const bool takenAgain = GetParam();
  const server::AccountEditor account = Elsewhere();
  const server::AccountEditor own = server.CreateAccount();
  const int newest = server.NewestAccount().id;
  // Builds by hand what a cut-short take-over leaves: a complete account of the device's own and
  // the mark. The two first-time flags keep the start-up and privacy screens from coming first.
  prefs::SetString(keys::kUserToken, own.token);
  prefs::SetString(keys::kTransferCode, own.transferCode);
  prefs::SetInt(keys::kUserId, own.id);
  for (const char* done : {keys::kFirstStartup, keys::kFirstPrivacyPolicy, keys::kTransferUnfinished}) {
    prefs::SetInt(done, 1);
  }
  // Launch must find these values on the disk.
  prefs::SaveNow();
  game.Launch();
  game.Until(
      [&] {
        // Main is where the opening plays. Reaching it first would mean the question came too
        // late, so the wait fails at once.
        if (screens::ActiveName() == "Main") throw DriveError("the opening plays before the take-over is asked for");
        return game.SeesText(kUnfinished);
      },
      "the question of the take-over");
  EXPECT_EQ(screens::ActiveName(), "Top");
  game.DismissMessage();
  ASSERT_TRUE(game.Sees("TransferPanel"));
  if (takenAgain) {
    game.Find("TransferPanel/Code").Get<InputField>()->SetValue(account.transferCode);
    game.Find("TransferPanel/Password").Get<InputField>()->SetValue(kPassword);
    game.Tap("TakeOver");
    game.Tap("Dialog/Close");
    GoHomeAgain();
    // Here the newest account is the device's own, made after the one brought over; the check
    // still holds because nothing is registered.
    ExpectAccountBack(account, newest);
    return;
  }
  game.Tap("TransferPanel/Close");
  game.Tap("Start");
  game.Until(
      [&] {
        if (screens::ActiveName() == "DownloadAssets" && game.CanTap("Dialog/Yes")) game.Tap("Dialog/Yes");
        return screens::ActiveName() == "Main";
      },
      "the opening");
  EXPECT_EQ(prefs::GetInt(keys::kUserId, -1), own.id);
  // Declining leaves the device's id in place, and the mark alone never makes the game send a
  // take-over.
  EXPECT_EQ(Sent("transfer/do"), 0);
  EXPECT_EQ(server.NewestAccount().id, newest);
}

INSTANTIATE_TEST_SUITE_P(Answers, CutShortTakeOver, testing::Bool(),
                         [](const auto& info) { return info.param ? "TakenAgain" : "Declined"; });

TEST_F(TakeOver, WaitsForTheDeviceToSaveBeforeItIsSentAndBeforeTheNewTokenIsUsed) {
  const server::AccountEditor account = Elsewhere();
  PrepareReturningPlayer(server);
  game.Launch();
  game.UntilScreen("Top");
  game.Tap("Links/Transfer");
  game.Find("TransferPanel/Code").Get<InputField>()->SetValue(account.transferCode);
  game.Find("TransferPanel/Password").Get<InputField>()->SetValue(kPassword);
  // From here on, writing preferences fails as on a full disk. The game has to find that out
  // before it sends anything, because a move on the server could not be recorded here.
  files::Simulate({folders::Preferences(), 0, ENOSPC});
  game.Tap("TakeOver");
  EXPECT_THAT(game.DismissMessage(), HasSubstr("Nothing has been transferred yet."));
  EXPECT_EQ(Sent("transfer/do"), 0);

  // The disk fills while the take-over is under way.
  files::Simulate({});
  // The stalled answer opens a gap between the request and its result, in which the disk can fill.
  server.Inject("transfer/do", server::Fault::Stall());
  game.Tap("TakeOver");
  // The request must be out before the disk fills, or the save that precedes it would fail as in
  // the first half.
  game.Until([&] { return Sent("transfer/do") == 1; }, "the take-over");
  files::Simulate({folders::Preferences(), 0, ENOSPC});
  // The log is emptied before the answer is let go, so whatever the game sends after receiving the
  // new token is caught below.
  server.ClearRequests();
  server.ClearFaults();
  // The first OK tries to save again and fails on the same full disk, so the message has to come
  // back a second time.
  for (int round = 0; round < 2; ++round)
    EXPECT_THAT(game.DismissMessage(), HasSubstr("The account you brought over is waiting to be saved."));
  EXPECT_THAT(server.RequestNames(), IsEmpty()) << "the new token waits for the disk";
  files::Simulate({});
  game.Tap("Dialog/OK");
  game.Tap("Dialog/Close");
  // First the account in memory, then, after the reload, the one on the disk.
  EXPECT_EQ(QARVMainSystem::userStatus->userID, account.id);
  prefs::Reload();
  EXPECT_EQ(prefs::GetInt(keys::kUserId, -1), account.id);
}

TEST_F(TakeOver, ARefusalForWantOfATokenIsToldOnceAndLeadsToTheTitlesOffers) {
  // A device past its first start but with neither token nor id, so its first request for the
  // user's status is refused.
  prefs::SetInt(keys::kFirstStartup, 1);
  prefs::SaveNow();
  game.Launch();
  EXPECT_THAT(game.DismissMessage(), HasSubstr("This device holds no account"));
  game.UntilScreen("Top");
  game.UntilVisible("Dialog/No");  // a new start
  game.Tap("Dialog/No");
  game.UntilVisible("TransferPanel");  // or the take-over
  // The refusal is final: the request is not repeated, and no account is registered in its place.
  EXPECT_EQ(Sent("user/status"), 1);
  EXPECT_THAT(server.Requests("user/register"), IsEmpty());
}

}  // namespace
}  // namespace orchard
