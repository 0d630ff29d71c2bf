/*
 * Plays the rewards a player earns by watching adverts: the extra login bonus and the gem
 * fragments on the free page. Each test starts an account with a known purse, accepts the advert's
 * sheet, and compares the display with the server's account, the requests sent or the stored
 * preferences. The refusal tests check that an advert whose present was not granted leaves its
 * counter at zero.
 */
#include "assets/flow/stopover.h"
#include "core/preference_keys.h"
#include "economy/economy_test.h"
#include "economy/login_bonus/login_bonus_manager.h"

namespace orchard {
namespace {

// Days count from 1, and day 0 adds nothing to the string. Days 1 and 2 take a and b, days 3 to 5
// take x, y and z, and day 6 begins the loop again. Without a loop, day 3 has no bonus.
TEST(LoginCalendar, RepeatsItsLoopAfterTheFirstDays) {
  QARVMainSystem::LoginBonusGet calendar{.loginBonus = {{.presentID = "a"}, {.presentID = "b"}},
                                         .loginLoop = {{.presentID = "x"}, {.presentID = "y"}, {.presentID = "z"}}};
  std::string days;
  for (int day = 0; day <= 7; ++day) days += BonusOfDay(calendar, day).presentID;
  EXPECT_EQ(days, "abxyzxy");
  calendar.loginLoop.clear();
  EXPECT_EQ(BonusOfDay(calendar, 3).presentID, "");
}

class AdvertRewards : public EconomyTest {
 protected:
  void Watch(std::string_view button) {
    game.Tap(button);
    game.Tap("SystemSheet/Accept");
  }

  // The server refuses the present that the advert earned.
  void WatchRefused(std::string_view button) {
    // Forgets earlier requests, so the count at the end covers this attempt alone.
    server.ClearRequests();
    server.Inject("user/present/add", Fault::Answer(401, R"({"errors":"auth error"})"));
    Watch(button);
    game.Tap("Dialog/OK");
    // Leaves time for a late request to receive the present, which would otherwise slip past the
    // check.
    game.Wait(60);
    EXPECT_EQ(Sent("user/present/use"), 0);
  }
};

TEST_F(AdvertRewards, TheLoginBonusPaysOneExtraADay) {
  Start(0);
  QARVMainSystem::isLoginBonusDebug = true;
  Stopover::GoTo("MyPage");
  game.UntilScreen("LoginBonus");
  const server::Account before = account->State();
  EXPECT_EQ(game.TextOf("TodayText"), BonusOfDay(*QARVMainSystem::loginBonusGet, before.loginDay).presentDescription);

  // Dismissing the sheet must earn nothing and leave the offer open for the next tap.
  game.Tap("GetMore");
  game.Tap("SystemSheet/Dismiss");
  EXPECT_EQ(Sent("user/present/add"), 0);
  Watch("GetMore");
  game.UntilVisible("Reward");
  EXPECT_EQ(game.TextOf("Reward/Count"), "×10");

  screens::Load("LoginBonus");
  game.Settle();
  EXPECT_FALSE(game.Sees("GetMore"));
  game.Tap("LoginBonus/Close");
  game.UntilScreen("MyPage");
  // Measured from the state read on the bonus screen, so only the advert's ten hearts may have
  // been added.
  ExpectBalances(before.gems, before.hearts + 10);

  // The day's bonus is paid, yet the tools' switch still opens its screen.
  Stopover::GoTo("MyPage");
  game.UntilScreen("LoginBonus");
  EXPECT_EQ(account->State().loginDay, before.loginDay);
}

// The first two adverts each show a fragment; the third completes the gem, taking 4 to 5, and
// hides the button until twelve hours have passed.
TEST_F(AdvertRewards, ThreeFragmentsMakeAGemAndStartTheWait) {
  Start(4);
  Visit("FREE");
  for (const char* display : {"Counter/Fragments1", "Counter/Fragments2"}) {
    Watch("Watch");
    game.Tap("FragmentWon/OK");
    EXPECT_TRUE(game.Sees(display));
  }
  Watch("Watch");
  game.UntilVisible("GemWon");
  EXPECT_EQ(game.TextOf("GemWon/Before") + ">" + game.TextOf("GemWon/After"), "4>5");
  game.Tap("GemWon/OK");
  ExpectBalances(5, 0);
  EXPECT_EQ(game.TextOf("Countdown"), "Next video in 11 h 59 min");
  EXPECT_FALSE(game.Sees("Watch"));

  game.PassTime(TimeSpan::FromHours(12));
  game.Wait();
  EXPECT_TRUE(game.Sees("Watch"));
}

TEST_F(AdvertRewards, AnUnansweredGrantIsNotCounted) {
  Start(0);
  Visit("FREE");
  WatchRefused("Watch");
  EXPECT_EQ(prefs::GetInt(keys::kWatchAdsLimitCount), 0);
}

TEST_F(AdvertRewards, AnUnansweredExtraBonusIsOfferedAgain) {
  Start(0);
  QARVMainSystem::isLoginBonusDebug = true;
  Stopover::GoTo("MyPage");
  game.UntilScreen("LoginBonus");
  WatchRefused("GetMore");
  EXPECT_EQ(prefs::GetInt(keys::kLoginbonusAdReward), 0);
  EXPECT_FALSE(game.Sees("Reward"));

  // The injected refusal is spent on the first attempt, so the same offer now pays.
  Watch("GetMore");
  game.UntilVisible("Reward");
  EXPECT_EQ(prefs::GetInt(keys::kLoginbonusAdReward), 1);
}

}  // namespace
}  // namespace orchard
