/*
 * Moves the device's clock around the moments when gauges refill, the login bonus falls due, the
 * advert wait ends and the review prompt appears. Most limits are tried exactly and one second
 * later, since several of them count only once they have passed.
 */
#include "core/counters.h"

#include "core/clock_approval.h"
#include "core/preference_keys.h"
#include "support/scene_test.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

struct Counters : DrivenTest {
  // Refills need a confirmed clock, so it is confirmed here unless a test withdraws it.
  Counters() { ClockApproval::isCheckOK = true; }

  // A new run of the game, with only what was saved.
  static void Restart() {
    prefs::Reload();
    // Impossible values, so that the gauges can only come from what was saved.
    storyGauge = miniGameGauge = -1;
    StoryGaugeInit();
    MiniGameGaugeInit();
  }
};

TEST_F(Counters, GaugesAreScheduledFromTheirLastRefill) {
  const struct {
    DateTime refill, story, miniGame;
  } cases[] = {{{2030, 1, 10, 4, 59, 59}, {2030, 1, 10, 5}, {2030, 1, 10, 5}},
               {{2030, 2, 28, 5}, {2030, 3, 1, 5}, {2030, 2, 28, 17}},
               {{2030, 6, 10, 16, 59}, {2030, 6, 11, 5}, {2030, 6, 10, 17}},
               {{2030, 12, 31, 17}, {2031, 1, 1, 5}, {2031, 1, 1, 5}}};
  for (const auto& [refill, story, miniGame] : cases) {
    game.SetClock(refill);
    StoryGaugeRecoverTimeCheck();
    MiniGameGaugeRecoverTimeCheck();
    Restart();
    EXPECT_EQ(StoryGaugeResetNextDateTime.Format(), story.Format());
    EXPECT_EQ(MiniGameGaugeResetNextDateTime.Format(), miniGame.Format());
  }
  EXPECT_EQ(prefs::GetInt("qarv_last_date_time_hour_minigame"), 17);
}

TEST_F(Counters, TicketsSurviveAKillAndRefillOnlyAfterTheirHourByAConfirmedClock) {
  game.SetClock({2030, 1, 10, 12});
  EXPECT_TRUE(StoryGaugeAdd(3));
  // Taking more than the 8 tickets there are fails and takes none.
  EXPECT_FALSE(StoryGaugeDec(9));
  Restart();
  game.SetClock({2030, 1, 11, 5});
  // At 5:00:00 sharp the refill is not due yet; a second later it is, but waits for the confirmed
  // clock.
  EXPECT_EQ(StoryGaugeGet(), 8);
  game.PassTime(TimeSpan::FromSeconds(1));
  ClockApproval::isCheckOK = false;
  EXPECT_EQ(StoryGaugeGet(), 8);
  ClockApproval::isCheckOK = true;
  // The refill sets the gauge to 5, even though 8 were left.
  EXPECT_EQ(StoryGaugeGet(), 5);
  EXPECT_TRUE(StoryGaugeDec(5));
  EXPECT_EQ(StoryGaugeGet(), 0);
}

TEST_F(Counters, TheLoginBonusFallsDueAfterMidnight) {
  game.SetClock({2030, 12, 31, 23});
  CheckLoginBonusTime();
  EXPECT_TRUE(isLoginBonus);
  SaveLoginBonusTime();
  game.PassTime(TimeSpan::FromHours(1));
  CheckLoginBonusTime();
  EXPECT_FALSE(isLoginBonus);
  game.PassTime(TimeSpan::FromSeconds(1));
  CheckLoginBonusTime();
  EXPECT_TRUE(isLoginBonus);
}

TEST_F(Counters, EveryThirdFreeAdvertStartsTheWait) {
  DateTime waitEnds;
  for (const int day : {10, 11}) {
    game.SetClock({2030, 1, day, 1});
    for (int view = 1; view <= 3; ++view) {
      // The first two views leave the last wait's end in place, even one already past; the third
      // sets it twelve hours ahead, from 1:00 to 13:00.
      EXPECT_EQ(GetWatchRecoveryTime_FREE(), waitEnds);
      UpdateWatchRecoveryTime_FREE();
    }
    waitEnds = {2030, 1, day, 13};
    EXPECT_EQ(GetWatchRecoveryTime_FREE(), waitEnds);
  }
}

TEST_F(Counters, TheReviewPromptIsDueByLaunchesOrByTime) {
  const auto dueAfter = [](int launches) {
    prefs::SetInt(keys::kNumberOfActivationsToReviewDisplay, launches);
    return IsReviewDue();
  };
  game.SetClock({2030, 1, 1});
  EXPECT_FALSE(dueAfter(2));
  EXPECT_TRUE(dueAfter(3));
  // From here on it takes 20 launches instead of 3, or more than the 122 days from 1 January to 3
  // May.
  UpdateReviewRecoveryTime(kDaysBetweenReviews, true);
  EXPECT_TRUE(dueAfter(20));
  game.SetClock({2030, 5, 3});
  EXPECT_FALSE(dueAfter(19));
  game.PassTime(TimeSpan::FromSeconds(1));
  EXPECT_TRUE(dueAfter(0));
}

}  // namespace
}  // namespace orchard
