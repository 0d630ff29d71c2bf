// What the game sent and never saw answered is sent again by the next start, after the game was killed, and the
// server acts once: a scenario's finish, and a ticket bought while the disk filled up.
#include <fmt/core.h>

#include <chrono>
#include <future>
#include <set>
#include <thread>

#include "core/kept_acts.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/settings.h"
#include "engine/base/clock.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "support/game_test.h"
#include "support/gateway.h"
#include "support/small_disk.h"

namespace orchard {
namespace {

using server::Fault;

constexpr const char* kStory = "main_story_chara_1";

// Every request of that name carried one and the same request key.
void ExpectOneKey(const std::vector<server::Request>& requests) {
  ASSERT_GE(requests.size(), 2);
  for (const server::Request& request : requests) {
    EXPECT_FALSE(request.requestKey.empty());
    EXPECT_EQ(request.requestKey, requests.front().requestKey);
  }
}

// So that no timed refill fills the gauge again on the way home.
void RefilledJustNow(const keys::DateTimeGroup& group = keys::kLastStoryRefill) {
  const DateTime now = clock::LocalNow();
  const std::pair<const char*, int> parts[] = {{"year", now.Year()},     {"month", now.Month()},
                                               {"day", now.Day()},       {"hour", now.Hour()},
                                               {"minute", now.Minute()}, {"second", now.Second()}};
  for (const auto& [part, value] : parts) {
    prefs::SetInt(fmt::format("{}_{}{}", group.stem, part, group.suffix), value);
  }
}

class Unanswered : public GameTest, public testing::WithParamInterface<Fault::Kind> {};

// Lost on its way there or on its way back, the finish of the first scenario reaches the server at the next start.
TEST_P(Unanswered, AFinishLostAndTheGameClosedIsFinishedAtTheNextStartOnce) {
  const server::AccountEditor account = PrepareReturningPlayer(server);
  server.Inject("user/scenario/finish", Fault{GetParam()});
  const DriveResult run = Drive(home.Path(),
                                "home\n"
                                "tap ReadOn\n"
                                "until screen Story\n"
                                "tap Chapter/Start\n"
                                "read\n"
                                "until visible Dialog/OK\n"
                                "kill\n");
  ASSERT_TRUE(run.WasKilled()) << run.output;
  EXPECT_EQ(account.ProgressIn(kStory).lastScenario, GetParam() == Fault::Kind::DropAfter ? "ren_1_1" : "");

  game.Launch();
  GoHome(game);
  ExpectOneKey(server.Requests("user/scenario/finish"));
  EXPECT_EQ(account.ProgressIn(kStory).lastScenario, "ren_1_1");
  EXPECT_EQ(account.State().readRoutes.at("ren_1_1"), std::set<int>{1});
  // The scenario costs one ticket, taken once.
  EXPECT_EQ(QARVMainSystem::StoryGaugeGet(), 4);
  EXPECT_EQ(prefs::GetInt(keys::kStoryGauge), 4);
}

INSTANTIATE_TEST_SUITE_P(EitherWay, Unanswered, testing::Values(Fault::Kind::DropBefore, Fault::Kind::DropAfter),
                         [](const auto& kind) { return kind.param == Fault::Kind::DropBefore ? "There" : "Back"; });

// The disk fills up while the refill is under way: the server charges the gem, the ticket cannot be saved, and the
// game is killed. The next start, on a disk with room again, gets the ticket once for the one gem.
TEST_F(GameTest, ARefillInFlightOnAFullDiskLeavesTheTicketThereAfterARestartChargedOnce) {
  const SmallDisk disk(folders::Preferences());
  if (!disk.Refused().empty()) GTEST_SKIP() << disk.Refused();
  server::AccountEditor account = PrepareReturningPlayer(server);
  account.SetGems(3);
  RefilledJustNow();
  prefs::SetInt(keys::kStoryGauge, 1);
  constexpr const char* kRefill = "user/storypoint/addStoryGauge";
  server.Inject(kRefill, Fault::Stall());

  std::future<DriveResult> run = std::async(std::launch::async, [this] {
    return Drive(home.Path(),
                 "home\n"
                 "tap Header/Shop\n"
                 "tap GemShop/RefillTickets\n"
                 "tap Refill/Use1\n"
                 "tap Dialog/Yes\n"
                 "until text The device has no space left, so the game cannot save.\n"
                 "kill\n");
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (server.Requests(kRefill).empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  disk.Fill();
  server.ClearFaults();
  const DriveResult ran = run.get();
  ASSERT_TRUE(ran.WasKilled()) << ran.output;
  EXPECT_EQ(account.State().gems, 2);
  EXPECT_EQ(prefs::GetInt(keys::kStoryGauge), 1) << "the ticket never reached the disk";

  disk.Free();
  game.Launch();
  GoHome(game);
  ExpectOneKey(server.Requests(kRefill));
  EXPECT_EQ(account.State().gems, 2);
  EXPECT_EQ(QARVMainSystem::StoryGaugeGet(), 2);
  prefs::Reload();  // as the next start reads them
  EXPECT_EQ(prefs::GetInt(keys::kStoryGauge), 2);
}

// The other process meets the server through a gateway, whose answers a test spoils.
class BehindAGateway : public GameTest {
 protected:
  BehindAGateway() { driveServer = gateway.BaseUrl(); }

  // Plays `script` in a game of its own up to the kill that it ends with, while the gateway spoils the answer on `path`
  // once with a page under `status`; the server has acted on it once.
  void PlayUntilKilled(const char* path, int status, const std::string& script) {
    gateway.SpoilWithPage(path, status);
    const DriveResult run = Drive(home.Path(), script);
    EXPECT_TRUE(run.WasKilled()) << run.output;
    EXPECT_EQ(gateway.Spoiled(path), 1);
  }
  // The next start on the same device, up to the title's Start.
  void StartAgain() {
    game.Launch();
    game.UntilScreen("Top");
    game.Tap("Start");
  }

  Gateway gateway{server.Origin()};
  server::AccountEditor account = PrepareReturningPlayer(server);
};

// The server charges the gem for stamina and a gateway answers with its error page; the player declines to try again
// and the game is killed. The next start sends the same refill with its key and, when the gateway turns it away as too
// many requests, asks instead of going back to the title; the stamina is there, charged once.
TEST_F(BehindAGateway, AStaminaRefillAnsweredByAGatewayAndDeclinedArrivesAtTheNextStartChargedOnce) {
  account.SetGems(20);
  RefilledJustNow(keys::kLastMinigameRefill);
  prefs::SetInt(keys::kMinigameGauge, 0);
  constexpr const char* kRefill = "user/stamina/add";
  PlayUntilKilled(kRefill, 502,
                  "home\n"
                  "tap Footer/MiniGame\n"
                  "tap Page/Quiz\n"
                  "tap Refill/OK\n"
                  "until visible Dialog/No\n"
                  "tap Dialog/No\n"
                  "wait 30\n"
                  "kill\n");
  EXPECT_EQ(account.State().gems, 19);
  EXPECT_EQ(prefs::GetInt(keys::kMinigameGauge), 0);

  settings.apiURL = gateway.BaseUrl();
  gateway.SpoilWithPage(kRefill, 429);
  StartAgain();
  game.UntilText("Something you did has not been confirmed by the server yet.");
  EXPECT_EQ(QARVMainSystem::MiniGameGaugeGet(), 0);
  game.Tap("Dialog/Yes");
  game.UntilScreen("MyPage");
  EXPECT_EQ(gateway.Spoiled(kRefill), 2);
  ExpectOneKey(server.Requests(kRefill));
  EXPECT_EQ(account.State().gems, 19);
  EXPECT_EQ(QARVMainSystem::MiniGameGaugeGet(), 5);
  prefs::Reload();  // as the next start reads them
  EXPECT_EQ(prefs::GetInt(keys::kMinigameGauge), 5);
}

// The server draws and charges, a gateway garbles the answer and the game is killed at the message. The next start
// asks for the same draw with its key and tells the player where the prize went; it is drawn and charged once.
TEST_F(BehindAGateway, ADrawWhoseAnswerAKillCutOffIsToldAtTheNextStartDrawnOnce) {
  account.SetGems(10);
  constexpr const char* kDraw = "user/gacha/play";
  PlayUntilKilled(kDraw, 200,
                  "home\n"
                  "tap Footer/Gacha\n"
                  "tap DrawOne\n"
                  "until visible Dialog/OK\n"
                  "kill\n");
  EXPECT_EQ(account.State().gems, 8);
  const size_t presents = account.Presents().size();

  StartAgain();
  EXPECT_THAT(game.DismissMessage(), testing::HasSubstr("Your last draw went through after all."));
  game.UntilScreen("MyPage");
  ExpectOneKey(server.Requests(kDraw));
  EXPECT_EQ(account.State().gems, 8);
  EXPECT_EQ(account.Presents().size(), presents);
}

// A report kept longer than the server remembers its key is never sent. The game is killed while the player is told,
// and the next start tells again, since the act stays marked in its file until then; after that it is gone.
TEST_F(GameTest, AnActTooOldIsToldAgainAfterAKillThatCutOffItsMessage) {
  const server::AccountEditor account = PrepareReturningPlayer(server);
  QARVMainSystem::userToken = account.token;
  KeptActs::Act report =
      KeptActs::New("user/sidestory/finish", Form{{"sideStoryID", "main_digest_01"}}, KeptActs::Kind::kReport);
  report.keptAt -= int64_t{KeptActs::kMaxAgeDays + 1} * 24 * 60 * 60;
  ASSERT_TRUE(KeptActs::Keep(report));
  constexpr const char* kTooOld = "was never confirmed by the server";
  const DriveResult killed =
      Drive(home.Path(), fmt::format("until screen Top\ntap Start\nuntil text {}\nkill\n", kTooOld));
  ASSERT_TRUE(killed.WasKilled()) << killed.output;

  game.Launch();
  game.UntilScreen("Top");
  game.Tap("Start");
  EXPECT_THAT(game.DismissMessage(), testing::HasSubstr(kTooOld));
  game.UntilScreen("MyPage");
  KeptActs::Load();
  EXPECT_EQ(KeptActs::Count(), 0);
  EXPECT_TRUE(server.Requests("user/sidestory/finish").empty());
}

}  // namespace
}  // namespace orchard
