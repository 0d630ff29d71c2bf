// The game is killed at a random frame of the main road, and started again on the same device: nothing that the
// player owned or earned is lost, and the start leads home. The build option ORCHARD_KILL_MOMENTS says how many
// moments are tried.
#include <fmt/core.h>

#include <random>

#include "core/answers.h"
#include "core/preference_keys.h"
#include "engine/scene/screens.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/toolkit/input_gate.h"
#include "platform/local/stand_ins.h"
#include "support/game_test.h"

namespace orchard {
namespace {

// From the launch through a scenario and a purchase of ten gems to the present box.
constexpr const char* kMainRoad =
    "home\n"
    "tap ReadOn\n"
    "until screen Story\n"
    "tap Chapter/Start\n"
    "read\n"
    "tap Gain/OK\n"
    "tap Header/Shop\n"
    "tap GemShop/gems_10/Buy\n"
    "tap SystemSheet/Accept\n"
    "until visible Dialog/OK\n"
    "tap Dialog/OK\n"
    "tap GemShop/Close\n"
    "tap Footer/Home\n"
    "until screen MyPage\n"
    "tap Presents\n"
    "tap PresentBox/ReceiveAll\n";
// A little more than the road takes.
constexpr int kRoadFrames = 500;
// A new player's first launch, in which the device registers, up to the privacy policy; and a little more.
constexpr const char* kFirstLaunch = "until screen PrivacyPolicy\n";
constexpr int kFirstLaunchFrames = 40;
constexpr int kGems = 100;
constexpr int kBought = 10;
constexpr unsigned kSeed = 16;

int FrameOfMoment(int moment, int frames) {
  std::mt19937 random(kSeed + moment);
  return std::uniform_int_distribution(1, frames)(random);
}

// What the device's store has charged and not yet seen delivered.
int UnconfirmedPayments() {
  const auto ledger = Json::Parse(files::Read(folders::Preferences() + "/local-store.json").value_or("[]"));
  return ledger ? static_cast<int>(ledger->Items().size()) : 0;
}

class Killed : public GameTest, public testing::WithParamInterface<int> {
 protected:
  server::AccountEditor account = PrepareReturningPlayer(server).SetGems(kGems).SetHearts(kGems).Edit(
      [](server::Account& state) { state.loginDay = 1; });
  const size_t routesAtFirst = account.State().readRoutes.size();

  int Sent(std::string_view path) const { return static_cast<int>(server.Requests(path).size()); }
};

TEST_F(Killed, TheRoadFitsItsFrames) {
  const DriveResult run = Drive(home.Path(), fmt::format("kill after {}\n{}", kRoadFrames, kMainRoad));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(account.State().gems, kGems + kBought);
  EXPECT_EQ(Sent("user/scenario/finish"), 1);
}

TEST_P(Killed, LosesNothingAndStartsAgain) {
  const int frame = FrameOfMoment(GetParam(), kRoadFrames);
  const DriveResult run = Drive(home.Path(), fmt::format("kill after {}\n{}", frame, kMainRoad));
  ASSERT_TRUE(run.WasKilled() || run.status == 0) << "at frame " << frame << "\n" << run.output;
  const server::Account before = account.State();
  const int unconfirmed = UnconfirmedPayments();
  const bool granted = Sent("user/present/add") > 0;
  const bool finished = Sent("user/scenario/finish") > 0;

  game.Launch();
  GoHome(game);
  game.Until([] { return platform::Local().store.UnconfirmedCount() == 0; }, "the store's deliveries");
  game.Tap("Presents");
  if (game.CanTap("PresentBox/ReceiveAll")) game.Tap("PresentBox/ReceiveAll");
  game.Settle();

  const server::Account after = account.State();
  EXPECT_EQ(server.NewestAccount().State().id, before.id) << "at frame " << frame;
  EXPECT_EQ(Sent("user/register"), 0);
  ASSERT_TRUE(QARVMainSystem::userStatus);
  EXPECT_EQ(QARVMainSystem::userStatus->userID, before.id);
  // A grant whose answer the kill cut off is sent again, and the server cannot tell it from a new one.
  const int paid = unconfirmed > 0 || granted ? kBought : 0;
  const int again = unconfirmed > 0 && granted ? kBought : 0;
  EXPECT_GE(after.gems, kGems + paid) << "at frame " << frame;
  EXPECT_LE(after.gems, kGems + paid + again) << "at frame " << frame;
  for (const auto& [scenario, routes] : before.readRoutes) EXPECT_EQ(after.readRoutes.at(scenario), routes);
  if (finished) EXPECT_GT(after.readRoutes.size(), routesAtFirst);
}

INSTANTIATE_TEST_SUITE_P(AtRandom, Killed, testing::Range(0, ORCHARD_KILL_MOMENTS));

TEST_F(Killed, SkipPassesTheLinesReadBeforeAKillInTheMiddleOfAChapter) {
  constexpr const char* kOpening = "home\ntap ReadOn\nuntil screen Story\ntap Chapter/Start\n";
  const DriveResult run = Drive(home.Path(), fmt::format("{}read until It took two hours.\nwait 60\nkill\n", kOpening));
  ASSERT_TRUE(run.WasKilled()) << run.output;

  game.Launch();
  GoHome(game);
  game.Tap("ReadOn");
  game.UntilScreen("Story");
  game.Tap("Chapter/Start");
  game.Tap("Skip");
  // Skip stops at the first line that was not read; past the four read ones comes a choice, which always waits.
  game.UntilVisible("SelectButton0");
}

class KilledAtFirstLaunch : public GameTest, public testing::WithParamInterface<int> {};

// An account that the device has stored is the one it keeps; one that it never stored is replaced by a new one.
TEST_P(KilledAtFirstLaunch, KeepsTheAccountThatItStored) {
  const int frame = FrameOfMoment(GetParam(), kFirstLaunchFrames);
  const DriveResult run = Drive(home.Path(), fmt::format("kill after {}\n{}", frame, kFirstLaunch));
  ASSERT_TRUE(run.WasKilled() || run.status == 0) << "at frame " << frame << "\n" << run.output;
  const bool stored = !prefs::GetString(keys::kUserToken).empty();
  const size_t registered = server.Requests("user/register").size();

  game.Launch();
  // The privacy policy counts as shown once it has opened, and the opening digest comes after it.
  game.Until(
      [] {
        const std::string screen = screens::ActiveName();
        return InputGate::IsOpen() && (screen == "PrivacyPolicy" || screen == "Main");
      },
      "the privacy policy or the digest");
  EXPECT_EQ(server.Requests("user/register").size(), registered + (stored ? 0 : 1)) << "at frame " << frame;
  const int account = server.NewestAccount().State().id;
  EXPECT_EQ(prefs::GetInt(keys::kUserId, -1), account) << "at frame " << frame;
  ASSERT_TRUE(QARVMainSystem::userStatus);
  EXPECT_EQ(QARVMainSystem::userStatus->userID, account);
}

INSTANTIATE_TEST_SUITE_P(AtRandom, KilledAtFirstLaunch, testing::Range(0, ORCHARD_KILL_MOMENTS));

}  // namespace
}  // namespace orchard
