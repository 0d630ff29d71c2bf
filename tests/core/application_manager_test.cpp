/*
 * Checks how the device's clock is compared with the server's time, and where a wrong clock sends
 * the player. CheckOn loads a screen, sets the clock a given lead ahead and plays one check to its
 * end; the result is read from the static flags of ApplicationManager, the active screen and the
 * opened URLs.
 */
#include "core/application_manager.h"

#include "core/road_test.h"
#include "engine/scene/screens.h"
#include "platform/local/stand_ins.h"

namespace orchard {
namespace {

using server::Fault;
using testing::ElementsAre;

struct ClockCheck : RoadTest {
  ClockCheck() {
    for (const char* name : {"Top", "MyPage", "LanguageSelect", "DownloadAssets"})
      screens::Register({name, [](Object&) {}});
  }

  void CheckOn(const char* screenName, TimeSpan lead) {
    screens::Load(screenName);
    game.Wait();
    // The answer takes one frame, and the server tells whole seconds.
    const DateTime serverTime(2030, 1, 1, 12);
    // The 100 ms leave room for that frame: a lead of 600 s starts at 599.9 s and is still within
    // the limit when the answer comes, while 601 s starts at 600.9 s and is over it.
    game.SetClock((serverTime + lead - TimeSpan::FromMilliseconds(100)).ToLocal());
    server.Inject("time/get", Fault::Answer(200, R"({"time":{"date":")" + serverTime.Format() + R"(.000000"}})"));
    const Task check = manager.Start(manager.TimeCheckRoutine());
    PlayUntil([&] { return check.Done(); });
    game.Wait();
  }

  ApplicationManager& manager = ApplicationManager::Instance();
};

TEST_F(ClockCheck, PassesUpToTenMinutesAheadAndAnyWayBehind) {
  for (const auto& [seconds, passes] : {std::pair(600, true), {601, false}, {-3600, true}}) {
    CheckOn("MyPage", TimeSpan::FromSeconds(seconds));
    EXPECT_EQ(ApplicationManager::isCheckOK, passes) << seconds;
  }
  // Three checks, one message: only the lead of 601 s is reported.
  EXPECT_THAT(dialog.texts, ElementsAre(TextOf(Etc().timeIsOutOfOrder)));
}

TEST_F(ClockCheck, AWrongClockLeadsBackToTheStart) {
  const struct {
    const char* from;
    int firstStartDone;
    const char* to;
    size_t mails;
  } cases[] = {{"MyPage", 1, "Top", 0},
               {"Top", 1, "DownloadAssets", 1},
               {"LanguageSelect", 0, "LanguageSelect", 1},
               {"LanguageSelect", 1, "Top", 0}};
  for (const auto& [from, firstStartDone, to, mails] : cases) {
    // The list of opened URLs grows over all cases, so only the difference belongs to this one.
    const size_t earlier = platform::Local().urls.opened.size();
    prefs::SetInt(keys::kFirstStartup, firstStartDone);
    // Input is closed beforehand, because the check must leave it open whatever it found.
    SetInputEnabled(false);
    CheckOn(from, TimeSpan::FromHours(1));
    EXPECT_EQ(screens::ActiveName(), to);
    EXPECT_EQ(platform::Local().urls.opened.size() - earlier, mails) << from;
    EXPECT_TRUE(InputGate::IsOpen());
    EXPECT_FALSE(manager.isStop || ApplicationManager::isProcessing);
  }
}

TEST_F(ClockCheck, EveryReturnChecksAgainAndAnOldTimeCountsForNothing) {
  game.Pause();
  game.Resume();
  game.Until([] { return ApplicationManager::isCheckOK; });
  game.Pause();
  // The pause itself withdraws the approval, so the garbled answer that follows cannot leave the
  // earlier one standing.
  EXPECT_FALSE(ApplicationManager::isCheckOK);
  server.Inject("time/get", Fault::Garble());
  game.Resume();
  game.Until([] { return !ApplicationManager::isProcessing; });
  EXPECT_FALSE(ApplicationManager::isCheckOK);
  EXPECT_THAT(server.RequestNames(), ElementsAre("time/get", "time/get"));
}

TEST_F(ClockCheck, OnlyOneRunsAndItsOwnersEndFreesTheNext) {
  caller.Start(manager.TimeCheckRoutine());
  EXPECT_TRUE(manager.Start(manager.TimeCheckRoutine()).Done());
  EXPECT_TRUE(ApplicationManager::isProcessing);
  // The running check is cut off with its owner and never reaches its end, yet its flag must fall,
  // or no later check could start.
  Destroy(caller.Owner());
  game.Wait();
  EXPECT_FALSE(ApplicationManager::isProcessing);
}

}  // namespace
}  // namespace orchard
