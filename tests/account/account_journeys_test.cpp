/*
 * These journeys play the game through its interface, by object paths such as "Footer/Menu",
 * against a test server whose requests, faults and accounts they can inspect and change. `game`
 * runs inside the test, while `Drive` runs a script on a home folder of its own choosing, which
 * serves as a restart or as a second device. Preferences, server requests and the log are then
 * checked for what the screens do not show.
 */
#include <filesystem>

#include "core/config.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "drive/reader.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/net/url.h"
#include "engine/scene/screens.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/toolkit/input_field.h"
#include "platform/local/stand_ins.h"
#include "support/game_test.h"

namespace orchard {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Ten characters, which the length check accepts; the tests for refusals use 7 and 13.
constexpr const char* kPassword = "blossom123";

class Account : public GameTest {
 protected:
  // Needs a screen that shows the footer.
  void OpenFromMenu(const std::string& entry) {
    game.Tap("Footer/Menu");
    game.Tap("Tabs/More");
    game.Tap("Rows/" + entry);
  }
  void Fill(std::string_view field, std::string value) {
    game.Find(field).Get<InputField>()->SetValue(std::move(value));
  }
  void Acknowledge(const std::string& text) {
    game.UntilText(text);
    game.Tap("Dialog/OK");
    // Waiting for the button to go keeps the next step from tapping this dialog again when it
    // expects a new one.
    game.UntilGone("Dialog/OK");
  }
  // The panel must be open already. The two values are separate so that a test can make them
  // differ.
  void CreateCode(std::string password, std::string retyped) {
    Fill("CreatePanel/Password", std::move(password));
    Fill("CreatePanel/Retype", std::move(retyped));
    game.Tap("CreatePanel/Decide");
  }
  void TakeOver(std::string code, std::string password) {
    Fill("TransferPanel/Code", std::move(code));
    Fill("TransferPanel/Password", std::move(password));
    game.Tap("TakeOver");
  }
};

TEST_F(Account, AFirstLaunchRegistersOnceAndLeadsThroughThePolicyIntoTheDigest) {
  game.Launch();
  game.UntilScreen("PrivacyPolicy");
  EXPECT_FALSE(game.Sees("Footer"));
  EXPECT_EQ(QARVMainSystem::userStatus->lastName, "Hale");
  EXPECT_THAT(prefs::GetString(keys::kDeviceId), testing::MatchesRegex("[0-9a-f]{16}"));
  game.Tap("GoPrologue");
  EXPECT_THAT(ReadScenario(game), Not(IsEmpty()));

  // A second run on the same home folder stands for a restart; it must reach the main screen
  // without registering again.
  const DriveResult second = Drive(home.Path(), "until screen Main\n");
  EXPECT_EQ(second.status, 0) << second.output;
  EXPECT_THAT(server.Requests("user/register"), SizeIs(1));
  // The other run wrote the preferences, so the values held here have to be read anew.
  prefs::Reload();
  EXPECT_EQ(prefs::GetInt(keys::kResumeCount), 2);
}

TEST_F(Account, WithoutTheServerTheFirstLaunchWaitsAndThenGoesOn) {
  server.Stop();
  game.Launch();
  game.UntilVisible("Dialog/OK");
  // The first start must not be marked as done while registration is still outstanding.
  EXPECT_EQ(prefs::GetInt(keys::kFirstStartup), 0);
  server.Start();
  // How many dialogs appear before the server answers is not fixed, so the loop confirms whatever
  // comes until the policy shows.
  while (screens::ActiveName() != "PrivacyPolicy") {
    game.Until([&] { return game.CanTap("Dialog/OK") || screens::ActiveName() == "PrivacyPolicy"; });
    if (game.CanTap("Dialog/OK")) game.Tap("Dialog/OK");
  }
  EXPECT_THAT(server.Requests("user/register"), SizeIs(1));
}

TEST_F(Account, AChangeToGermanFetchesItsPicturesAndSurvivesARestart) {
  StartAtHome();
  OpenFromMenu("LanguageSelect");
  // Gives the page time to move on by itself, which it must not do before a language is chosen.
  game.Wait(60);
  ASSERT_EQ(screens::ActiveName(), "LanguageSelect");
  game.Tap("German");
  GoHome(game);
  EXPECT_EQ(game.TextOf("Footer/Menu/Label"), "Menü");
  EXPECT_NE(prefs::GetString(keys::Timestamp("de")), "");

  // Finding the German label after a restart shows that the choice was stored.
  const DriveResult restart = Drive(home.Path(), "home\nuntil text Menü\n");
  EXPECT_EQ(restart.status, 0) << restart.output;
}

TEST_F(Account, TheLanguagePageOfTheTitleLeadsNowhereButBack) {
  PrepareReturningPlayer(server);
  game.Launch();
  game.UntilScreen("Top");
  game.Tap("Links/Language");
  game.UntilScreen("LanguageSelect");
  EXPECT_FALSE(game.Sees("Footer"));
  game.Tap("English");
  game.UntilScreen("Top");
}

TEST_F(Account, ThePasswordIsCheckedStoredOnlyAsAHashAndGuardsTheCode) {
  const auto account = StartAtHome();
  OpenFromMenu("DateTransfer");
  game.Tap("CreateCode");
  // Both values are too short as well, so this also shows that the mismatch is reported before the
  // length.
  CreateCode("short", "other");
  Acknowledge(TextOf(Etc().pleaseEnterTheSamePasswordInTheTwoFields));
  // One character too few, one too many, and three characters that take nine bytes in UTF-8: a
  // check that counted bytes against 8 to 12 would let the last one pass.
  for (const char* refused : {"1234567", "1234567890123", "あいう"}) {
    CreateCode(refused, refused);
    Acknowledge(TextOf(Etc().pleaseInputUsingMoreThan8CharactersButLessThan12));
  }
  // The refusals above are made on the device, without asking the server.
  EXPECT_THAT(server.Requests("transfer/password/save"), IsEmpty());

  CreateCode(kPassword, kPassword);
  game.Tap("CodePanel/Copy");
  Acknowledge(TextOf(Etc().copyCompletedOnClipboard));
  EXPECT_EQ(input::Clipboard(), account.transferCode);
  // The password must not stand in plain text in any preference file.
  for (const std::string& file : files::List(folders::Preferences())) {
    EXPECT_THAT(*files::Read(file), Not(HasSubstr(kPassword)));
  }

  game.Tap("CodePanel/Close");
  game.Tap("ConfirmCode");
  // Differs from the right password in its last digit only.
  Fill("ConfirmPanel/Password", "blossom124");
  game.Tap("ConfirmPanel/Decide");
  Acknowledge(TextOf(Etc().itIsADifferentPasswordPleaseEnterTheCorrectPassword));
  game.UntilVisible("ConfirmPanel/Password");
  Fill("ConfirmPanel/Password", kPassword);
  game.Tap("ConfirmPanel/Decide");
  EXPECT_EQ(game.TextOf("CodePanel/Code"), account.transferCode);
  EXPECT_EQ(game.TextOf("CodePanel/Password"), kPassword);
  // Neither the token, the transfer code nor the password may reach the log.
  for (const std::string& secret : {account.token, account.transferCode, std::string(kPassword)}) {
    EXPECT_FALSE(Logged(secret));
  }
}

TEST_F(Account, MovesToASecondDeviceAndTheFirstIsTold) {
  const auto account = StartAtHome([this](auto& player) {
    const auto now = (game.TrueUtc() - DateTime::UnixEpoch()).TotalMilliseconds() / 1000;
    // The unusual number of gems is what the second device looks for at the end, as proof that
    // this very account arrived.
    player.SetGems(4321).SetPassword(kPassword).GivePresent("daily_hearts").EditPresents([now](auto& presents) {
      presents.back().receivedAt = presents.back().sentAt = now;
    });
    // Marks the first day's bonus as already given.
    player.Edit([bonus = player.Presents().back()](server::Account& moving) {
      moving.loginPresent = bonus;
      moving.loginDay = 1;
    });
  });
  const ScratchFolder second;
  // An empty folder of its own makes this run a new device, which registers an account before it
  // takes over the other.
  ASSERT_EQ(Drive(second.Path(), "until screen PrivacyPolicy\n").status, 0);
  // With the opening finished, the next run of the second device stops at the title, where the
  // transfer link is.
  server.NewestAccount().FinishOpening();
  // The day's bonus went to the first device, so the second goes home without one.
  const DriveResult moved =
      Drive(second.Path(), "until screen Top\ntap Links/Transfer\ntap TransferPanel/Code\ntype " +
                               account.transferCode + "\ntap TransferPanel/Password\ntype " + kPassword +
                               "\ntap TakeOver\ntap Dialog/Close\nwait 60\ntap Start\ntap Dialog/Yes\n"
                               "until screen MyPage\nload Menu\nuntil text 4321\n");
  ASSERT_EQ(moved.status, 0) << moved.output;

  // The first device is still running and learns of the move when it next needs the server.
  game.Tap("Footer/Gacha");
  game.UntilText(TextOf(Etc().youCanNotLogInBecauseItIsAHandedOverAccount));
}

TEST_F(Account, ADeviceWhoseAccountMovedReachesTheTitleAndMayBeginAgain) {
  const auto moved = PrepareReturningPlayer(server);
  // The fault stays until `ClearFaults`, so both the launch and the later tap on "Start" meet it.
  server.Inject("user/status", server::Fault::Answer(401, R"({"errors":"auth error"})"), server::kAlways);
  game.Launch();
  Acknowledge(TextOf(Etc().youCanNotLogInBecauseItIsAHandedOverAccount));
  game.UntilScreen("Top");
  game.Tap("Dialog/No");
  // Declining to begin again must not throw the old token away.
  EXPECT_EQ(prefs::GetString(keys::kUserToken), moved.token);
  game.Tap("Links/Transfer");
  game.Tap("TransferPanel/Close");

  game.Tap("Start");
  Acknowledge(TextOf(Etc().youCanNotLogInBecauseItIsAHandedOverAccount));
  // From here the server answers normally, so agreeing can register a new account.
  server.ClearFaults();
  game.Tap("Dialog/Yes");
  game.UntilScreen("Main");
  EXPECT_THAT(server.Requests("user/register"), SizeIs(1));
  EXPECT_NE(prefs::GetString(keys::kUserToken), moved.token);
}

TEST_F(Account, ATokenThatTheServerNeverGaveIsKeptUntilThePlayerAgreesToBeginAgain) {
  PrepareReturningPlayer(server);
  prefs::SetString(keys::kUserToken, "of-a-wiped-server");
  // German is set before the launch so that the message is checked in a translation, and so that
  // the end can show that beginning again keeps the language.
  prefs::SetInt(keys::kLanguageType, Config::kGerman);
  game.Launch();
  Acknowledge("Der Server kennt das Konto dieses Geräts nicht.");
  game.Tap("Dialog/No");
  EXPECT_EQ(prefs::GetString(keys::kUserToken), "of-a-wiped-server");

  game.Tap("Start");
  game.Tap("Dialog/OK");
  game.Tap("Dialog/Yes");
  game.UntilScreen("Main");
  EXPECT_THAT(server.Requests("user/register"), SizeIs(1));
  EXPECT_EQ(Config::LanguageCode(), "de");
  EXPECT_EQ(prefs::GetInt(keys::kCharaSelected), 0);
}

TEST_F(Account, ATakeOverSucceedsOnlyWhenTheAccountCameAndLogsNoSecret) {
  auto other = server.CreateAccount();
  other.FinishOpening().SetPassword(kPassword);
  const auto own = PrepareReturningPlayer(server);
  game.Launch();
  game.UntilScreen("Top");
  game.Tap("Links/Transfer");

  // The device's own code is recognised locally, which is why no request is expected.
  TakeOver(own.transferCode, kPassword);
  Acknowledge(TextOf(Etc().pleaseUseThisCodeOnADifferentTerminal));
  EXPECT_THAT(server.Requests("transfer/do"), IsEmpty());

  TakeOver(other.transferCode, "wrong-guess");
  Acknowledge(TextOf(Etc().iDAndPASSAreWrong));
  EXPECT_FALSE(prefs::HasKey(keys::kTransferUnfinished)) << "a refusal leaves nothing to finish at the next start";
  // Without `kAlways` the fault is used up by one request, so each take-over below meets just the
  // answer prepared for it.
  server.Inject("transfer/do", server::Fault::Answer(401, R"({"errors":"auth error"})"));
  TakeOver(other.transferCode, kPassword);
  Acknowledge(TextOf(Etc().youCanNotLogInBecauseItIsAHandedOverAccount));
  // Success would offer "Dialog/Close"; the wait gives a wrongly reported one time to appear.
  game.Wait(30);
  EXPECT_FALSE(game.Sees("Dialog/Close"));

  // A gateway's page, even in JSON, may have followed the move: the next start asks for the code again.
  server.Inject("transfer/do", server::Fault::Answer(504, R"({"message": "Endpoint request timed out"})"));
  TakeOver(other.transferCode, kPassword);
  Acknowledge(TextOf(Etc().networkConnectionIsRequiredForGameProgress));
  EXPECT_TRUE(prefs::HasKey(keys::kTransferUnfinished));

  // This is a definite refusal, so unlike the timeout it clears the unfinished mark. The 7 in the
  // answer must turn up in the message.
  server.Inject("transfer/do", server::Fault::Answer(400, R"({"errors":"too soon","hour":7})"));
  TakeOver(other.transferCode, kPassword);
  Acknowledge(TextOf(Etc().youCanTakeOverAgainAfterHoursSinceTheLastTakeover, 7));
  EXPECT_EQ(QARVMainSystem::userToken, own.token);
  EXPECT_FALSE(prefs::HasKey(keys::kTransferUnfinished));

  game.Tap("Links/Transfer");
  TakeOver(other.transferCode, kPassword);
  game.Tap("Dialog/Close");
  game.UntilGone("TransferPanel");
  EXPECT_EQ(QARVMainSystem::userStatus->userID, other.id);
  // `userToken` has changed by now, so the list covers the tokens of both accounts.
  for (const std::string& secret : {own.token, QARVMainSystem::userToken, other.transferCode, std::string(kPassword)}) {
    EXPECT_FALSE(Logged(secret));
  }
}

// After too many wrong tries the server holds the code back for a while; the player is told that, in the words of
// wrong tries, not those of an account moved a moment ago.
TEST_F(Account, ACodeHeldBackAfterWrongTriesIsToldAsSuch) {
  auto other = server.CreateAccount();
  other.FinishOpening().SetPassword(kPassword);
  PrepareReturningPlayer(server);
  game.Launch();
  game.UntilScreen("Top");
  game.Tap("Links/Transfer");
  // Five wrong guesses are still answered as plain errors; they are what makes the server hold
  // back the next try.
  for (int i = 0; i < 5; ++i) {
    TakeOver(other.transferCode, "wrong-guess" + std::to_string(i));
    Acknowledge(TextOf(Etc().iDAndPASSAreWrong));
  }
  // Even the right password is refused now, and the check below confirms that the account did not
  // change hands.
  TakeOver(other.transferCode, kPassword);
  Acknowledge("Too many wrong codes or passwords.\nYou can try again in 1 h.");
  EXPECT_NE(QARVMainSystem::userStatus->userID, other.id);
}

TEST_F(Account, AClockSetAheadIsCaughtAndRefillsNothing) {
  StartAtHome();
  // A gauge below its full value is needed, or a refill would go unnoticed.
  QARVMainSystem::StoryGaugeSet(1);
  game.Pause();
  // The clock jumps while the game is paused, so it is on resuming that the difference has to be
  // noticed.
  game.SetClock(clock::LocalNow() + TimeSpan::FromDays(2));
  game.Resume();
  game.UntilText(TextOf(Etc().timeIsOutOfOrder));
  EXPECT_EQ(QARVMainSystem::StoryGaugeGet(), 1);
}

TEST_F(Account, TheHeadersGaugesRefillAtTheirHours) {
  StartAtHome();
  // Moves time to half a minute past the given hour, `days` from today, and returns tickets and
  // stamina as one string.
  const auto passUntil = [&](int days, int hour) {
    const DateTime now = clock::LocalNow();
    game.PassTime(now.Date() + TimeSpan::FromDays(days) + TimeSpan::FromHours(hour) + TimeSpan::FromSeconds(30) - now);
    game.Wait(2);
    return game.TextOf("Header/Tickets") + " " + game.TextOf("Header/Stamina");
  };
  // Begins at a known point, the next morning with both gauges full.
  ASSERT_EQ(passUntil(1, 6), "5 5");
  QARVMainSystem::StoryGaugeSet(1);
  QARVMainSystem::MiniGameGaugeSet(2);
  EXPECT_EQ(passUntil(0, 16), "1 2");
  // From 16:00:30 until 5:00 it is 12 hours, 59 minutes and 30 seconds, and the seconds are
  // dropped.
  EXPECT_EQ(game.TextOf("Header/Refill"), " 12 h 59 min ");
  // Only the stamina refills at 17; the tickets wait until 5 in the morning, as the next step
  // shows.
  EXPECT_EQ(passUntil(0, 17), "1 5");
  EXPECT_EQ(passUntil(1, 5), "5 5");
  EXPECT_EQ(game.TextOf("Header/Refill"), "");
}

TEST_F(Account, ClearingTheCacheFetchesEverythingAgain) {
  StartAtHome();
  // A file that no download brings back: it must outlive a "No" and be gone after a "Yes".
  const std::string stray = folders::Data() + "/Cache/old/stray";
  files::Write(stray, "x");
  // Forgets the downloads of the start, so that the last check counts only those made after the
  // clearing.
  server.ClearRequests();
  OpenFromMenu("ClearCache");
  game.Tap("Dialog/No");
  game.UntilGone("Dialog/No");
  EXPECT_TRUE(files::Exists(stray));

  game.Tap("ClearCache");
  game.Tap("Dialog/Yes");
  game.UntilScreen("DownloadAssets");
  game.Tap("Dialog/Yes");
  game.UntilScreen("MyPage");
  EXPECT_FALSE(files::Exists(stray));
  EXPECT_THAT(server.Requests("assets/*"), Not(IsEmpty()));
}

TEST_F(Account, AFileThatCannotBeDeletedDoesNotStopTheClearing) {
  StartAtHome();
  OpenFromMenu("ClearCache");
  // Nobody, not even root, can delete the files that describe a process's descriptors.
  const std::string cache = folders::Data() + "/Cache";
  // The question is already on screen; the real folder is exchanged for the link before it is
  // answered.
  files::Delete(cache);
  std::filesystem::create_directory_symlink("/proc/self/fdinfo", cache);
  game.Tap("Dialog/Yes");
  game.UntilScreen("DownloadAssets");
  // The failure is logged with its path, "0" being the entry for descriptor 0.
  EXPECT_TRUE(Logged(cache + "/0"));
  // The timestamp is cleared all the same.
  EXPECT_EQ(prefs::GetString(keys::Timestamp("en")), "");
}

TEST_F(Account, TheMenusContactEntryWritesAMailThatNamesThePlayer) {
  const auto account = StartAtHome();
  OpenFromMenu("Contact");
  ASSERT_THAT(platform::Local().urls.opened, SizeIs(1));
  // The link is percent-encoded, so it is decoded before matching. The line break after the number
  // rules out a longer one that merely begins with it.
  EXPECT_THAT(url::Unescape(platform::Local().urls.opened[0]),
              testing::ContainsRegex("^mailto:.*UserID   : " + std::to_string(account.id) + "\n"));
}

TEST_F(Account, MyDataShowsEachResidentsOwnProgress) {
  const auto account =
      StartAtHome([](auto& player) { player.FinishScenario("theo_1_1").SetPoints("main_story_chara_3", 12, 34); });
  game.Tap("Footer/Menu");
  game.Tap("Tiles/MyDate");
  EXPECT_EQ(game.TextOf("Player/Id"), std::to_string(account.id));
  EXPECT_EQ(game.TextOf("Player/Birthday"), "Not entered");
  EXPECT_EQ(game.TextOf("Theo/Progress"),
            "Story: The Butter Stain\nGrandmother’s Tart · Part 1\nTrust: 34\nAffection: 12");
  // Another resident's entry must not pick up these points.
  EXPECT_THAT(game.TextOf("Julian/Progress"), Not(HasSubstr("34")));
}

TEST_F(Account, MyDataNamesTheChapterUnderWayAndNothingBeforeAStoryBegins) {
  StartAtHome();
  game.Tap("Footer/Story");
  game.UntilScreen("Story");
  game.Tap("Footer/Home");  // which fetches the status again
  game.UntilScreen("MyPage");
  game.Tap("Footer/Menu");
  game.Tap("Tiles/MyDate");
  EXPECT_EQ(game.TextOf("Ren/Progress"),
            "Story: A Letter of Three Words\nBlossom Post · Part 1\nTrust: 0\nAffection: 0");
  // A resident whose story has not begun gets no chapter line, only the points.
  EXPECT_EQ(game.TextOf("Julian/Progress"), "Story: not begun yet\nTrust: 0\nAffection: 0");
}

TEST_F(Account, MyDataWritesTheBirthdayAsTheLanguageDoes) {
  // The 29th of February exists only in leap years, so the date also tests the reading of the
  // calendar.
  StartAtHome([](auto& player) { player.Edit([](server::Account& state) { state.birthday = "2000-02-29"; }); });
  game.Tap("Footer/Menu");
  game.Tap("Tiles/MyDate");
  EXPECT_EQ(game.TextOf("Player/Birthday"), "Feb 29, 2000");
  Config::SetLanguageType(Config::kJapanese);
  // Leaving the page and opening it again lets it be built in the new language.
  game.Tap("Footer/Home");
  game.UntilScreen("MyPage");
  game.Tap("Footer/Menu");
  game.Tap("Tiles/MyDate");
  EXPECT_EQ(game.TextOf("Player/Birthday"), "2000年2月29日");
}

}  // namespace
}  // namespace orchard
