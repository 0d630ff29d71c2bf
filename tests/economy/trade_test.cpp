/*
 * Drives the shop's trade pages as a player would, by the paths of their buttons, and checks what
 * the page shows against what the server was sent and what the account then holds. The tests begin
 * with Start, whose second number is the hearts in hand, and open a page with Visit;
 * TradeShownItem then carries a purchase as far as its result. Faults and banner targets have to
 * be set before the step that meets them.
 */
#include "common/album_tabs.h"
#include "core/config.h"
#include "drive/reader.h"
#include "economy/economy_test.h"

namespace orchard {
namespace {

class Trade : public EconomyTest {
 protected:
  // Leaves the result open, so the caller closes it or reads on. The double taps must still buy
  // once: 80 hearts less 30 for Ren and 50 for Theo end at exactly 0 in the first test.
  void TradeShownItem() {
    game.TapTwice("Counter/Trade");
    game.TapTwice("Dialog/Yes");
    game.UntilVisible("Result");
  }
};

TEST_F(Trade, HeartsBuyAStoryThatCanBeReadAtOnce) {
  Start(0, 80);
  Visit("Trade");
  TradeShownItem();
  EXPECT_EQ(LastForm("shopitem/buy"),
            (Fields{{"shopItemID", "trade_ren"}, {"purchaseType", "point"}, {"amount", "1"}, {"lang", "en"}}));
  game.Tap("Result/Done");
  EXPECT_TRUE(game.Sees("Counter/Check"));
  EXPECT_EQ(game.TextOf("Counter/Held"), "50");

  game.Tap("Characters/Theo");
  TradeShownItem();
  ExpectBalances(0, 0);
  game.Tap("Result/Read");
  game.UntilScreen("Main");
  EXPECT_EQ(Sent("user/sidestory/start"), 1);
  // The album's tabs are set before the story is read, as the album is the screen that follows it.
  EXPECT_EQ(std::pair(album_tabs::retTab1No, album_tabs::retTab2No), std::pair(3, 2));
  ReadScenario(game);
  game.UntilScreen("ScenarioAlbum");
  EXPECT_THAT(account->State().readSideStories, testing::Contains("trade_theo"));
}

// Japanese quotes the story's title, with no blank before the particle.
TEST_F(Trade, TheQuestionQuotesTheTitle) {
  Start(0, 80);
  Config::SetLanguageType(Config::kJapanese);
  Visit("Trade");
  game.Tap("Characters/Ren");
  game.Tap("Counter/Trade");
  game.UntilVisible("Dialog/No");
  EXPECT_EQ(game.TextOf("Dialog/Body/Text"), "「りんごの名前」を交換しますか？");
}

TEST_F(Trade, TooFewHeartsOrAFailureTradeNothing) {
  Start(0, 49);
  // Opens the page on the character whose item costs 50, one heart more than the 49 in hand.
  QARVMainSystem::bannerJumpCharaID = "chara_03";
  Visit("Trade");
  EXPECT_EQ(game.TextOf("Counter/Price"), "50");
  EXPECT_FALSE(Enabled("Counter/Trade"));

  game.Tap("Characters/Ren");
  // Ren's item costs 30 and could be paid for, so what stops this trade is the failed answer.
  server.Inject("shopitem/buy", Fault::Answer(500));
  game.Tap("Counter/Trade");
  game.Tap("Dialog/Yes");
  // Waits until the purchase was sent; an earlier No would merely turn down the question.
  game.Until([&] { return Sent("shopitem/buy") == 1; });
  game.Tap("Dialog/No");
  game.UntilGone("Dialog/No");
  EXPECT_FALSE(game.Sees("Result"));
  ExpectBalances(0, 49);
}

// The server trades, and its answer comes back garbled: the page shows the hearts that are left and the item as owned.
TEST_F(Trade, ATradeWhoseAnswerIsGarbledShowsWhatTheServerHasNow) {
  Start(0, 80);
  Visit("Trade");
  server.Inject("shopitem/buy", Fault::Garble());
  game.TapTwice("Counter/Trade");
  game.TapTwice("Dialog/Yes");
  EXPECT_THAT(game.DismissMessage(), HasSubstr("That did not work just now."));
  game.Settle();
  EXPECT_FALSE(game.Sees("Result"));
  ExpectBalances(0, 50);
  EXPECT_EQ(game.TextOf("Counter/Held"), "50");
  EXPECT_TRUE(game.Sees("Counter/Check"));
}

TEST_F(Trade, TechniquesOpenOnTheBannersItem) {
  Start(0, 20);
  // The first name matches no item and is passed over for the second. Visit uses the list up,
  // which leaves it empty.
  QARVMainSystem::bannerJumpID = "gone,tech_breathing";
  Visit("Tech");
  EXPECT_TRUE(QARVMainSystem::bannerJumpID.empty());
  TradeShownItem();
  EXPECT_THAT(account->State().tradedItems, ElementsAre("tech_breathing"));
  EXPECT_FALSE(game.Sees("Result/Traded"));
}

TEST_F(Trade, AnItemWithoutResultPictureOrStoryStillTrades) {
  Start(0, 30);
  server.Inject("shopitem/get", Fault::Answer(200, R"({"shopitems":[
      {"shopItemID":"trade_ren","imagePath":"story_ren.png","pointPrice":30,"characterIDs":["chara_01"]}]})"));
  Visit("Trade");
  TradeShownItem();
  EXPECT_FALSE(game.Sees("Result/Read"));
  game.Tap("Result/Done");
  game.Tap("Characters/Julian");
  EXPECT_FALSE(game.Sees("ComingSoon"));
}

TEST_F(Trade, NoelsStoryLeadsToThePresentBoxUntilItIsReceived) {
  Start(0, 0, [](auto& player) { player.GivePresent("share_incentive"); });
  Visit("Trade");
  game.Tap("Characters/Noel");
  // The same button leads to the present box first, and to the album once the present is received.
  game.Tap("Counter/Check");
  game.Tap("PresentBox/ReceiveAll");
  game.Tap("PresentBox/Close");
  game.Tap("Counter/Check");
  game.UntilScreen("ScenarioAlbum");
}

}  // namespace
}  // namespace orchard
