/*
 * Drives the present box against the test server: opening it, receiving presents singly or all at
 * once, and looking at the history. Receiving must change the balances, the rows, the badge and
 * the ReceiveAll button together, and a failed request must change none of them. The fixture
 * starts with one gift of gems and one of hearts, so the balances tell which was received.
 */
#include <cstdlib>

#include "economy/economy_test.h"

namespace orchard {
namespace {

class PresentBox : public EconomyTest {
 protected:
  void OpenWithTwoPresents() {
    // The hearts are given last and therefore lie on top: the first receipt brings 20 hearts, the
    // second 10 gems.
    Start(0, 0, [](auto& player) { player.GivePresent("gems_10").GivePresent("daily_hearts"); });
    game.Tap("Presents");
  }

  int Rows() const { return game.Find("PresentBox/List/Content").ChildCount(); }
};

TEST_F(PresentBox, TheNewestIsOnTopAndMovesToTheHistoryWhenReceived) {
  OpenWithTwoPresents();
  game.Wait(15);
  Object& top = game.Find("PresentBox/List/Content").Child(0);
  // Rows are renamed so that a tap reaches one particular row.
  top.name = "Top";
  game.TapTwice("Top/Receive");
  ExpectBalances(0, 20);
  EXPECT_EQ(Rows(), 1);
  EXPECT_TRUE(game.Sees("PresentBadge"));
  EXPECT_TRUE(Enabled("PresentBox/ReceiveAll"));

  game.Find("PresentBox/List/Content").Child(0).name = "Last";
  game.TapTwice("Last/Receive");
  ExpectBalances(10, 20);
  EXPECT_EQ(Rows(), 0);
  EXPECT_TRUE(game.Sees("PresentBox/NothingWaits"));
  EXPECT_FALSE(Enabled("PresentBox/ReceiveAll"));

  game.Tap("PresentBox/Received");
  EXPECT_THAT(game.TextOf("PresentBox/Description"), HasSubstr("20 hearts"));
  EXPECT_FALSE(game.Sees("PresentBox/Receive"));
  EXPECT_FALSE(game.Sees("PresentBox/ReceiveAll"));
}

TEST_F(PresentBox, ReceivingAllEmptiesTheBoxAndClearsTheBadge) {
  OpenWithTwoPresents();
  game.Tap("PresentBox/ReceiveAll");
  ExpectBalances(10, 20);
  EXPECT_TRUE(game.Sees("PresentBox/NothingWaits"));
  EXPECT_FALSE(game.Sees("PresentBadge"));
  EXPECT_FALSE(Enabled("PresentBox/ReceiveAll"));

  game.Tap("PresentBox/Received");
  game.Tap("PresentBox/Close");
  // Opening the box again shows that the presents do not return.
  game.Tap("Presents");
  EXPECT_EQ(Rows(), 0);
  EXPECT_FALSE(Enabled("PresentBox/ReceiveAll"));
}

TEST_F(PresentBox, APresentStaysWhenThePlayerGivesUp) {
  OpenWithTwoPresents();
  server.Inject("user/present/use", Fault::Answer(500));
  game.Tap("PresentBox/Receive");
  game.Tap("Dialog/No");
  game.UntilGone("Dialog/No");
  EXPECT_EQ(Rows(), 2);
  ExpectBalances(0, 0);
  game.Tap("PresentBox/Close");
}

TEST_F(PresentBox, DatesAreLocalAndUnknownStatusesAreSentButNotShown) {
  // In this POSIX form the minus sign means east of UTC, so midnight is shown as 09:00. It is set
  // before Start so that the game runs with it throughout.
  setenv("TZ", "JST-9", 1);
  tzset();
  Start(0);
  server.Inject("user/present/get", Fault::Answer(200, R"({"presents":[{"presentID":"8","status":5},
      {"presentID":"9","status":1,"presentDate":"2030-01-02 00:00:00"},{"presentID":"7","status":0}]})"));
  server.Inject("user/present/use", Fault::Answer(200, R"({"items":[]})"), server::kAlways);
  game.Tap("Presents");
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(game.TextOf("PresentBox/Date"), "Jan 2, 2030, 09:00");
  // Two requests go out for a single visible row.
  game.Tap("PresentBox/ReceiveAll");
  EXPECT_EQ(Sent("user/present/use"), 2);
}

}  // namespace
}  // namespace orchard
