#include "core/settings.h"
#include "drive/reader.h"
#include "economy/economy_test.h"
#include "economy/gacha/gacha_layout.h"
#include "support/gateway.h"

namespace orchard {
namespace {

class Gacha : public EconomyTest {
 protected:
  void Open(int gems) {
    Start(gems);
    Visit("Gacha");
  }

  std::string Score() const { return game.TextOf("Score/Have") + "/" + game.TextOf("Score/Of"); }
  int Cards() const { return game.Find("Strip/Content").ChildCount(); }

  // The page of the prizes just drawn shows one, and is closed.
  void SeeOnePrize() {
    game.UntilVisible("Drawn");
    EXPECT_EQ(game.Find("Drawn/Content").ChildCount(), 1);
    game.Tap("Drawn/Done");
  }

  // Draws once into a failed answer and goes past what the player is told of it: an answer that cannot be read is
  // told and dismissed, while an error page asks whether to try again, which the player declines.
  void DrawIntoAFailure(bool askedToTryAgain) {
    game.Tap("DrawOne");
    if (askedToTryAgain) {
      game.UntilText(TextOf(Etc().couldNotConnectToTheNetworkDoYouWantToReconnect));
      game.Tap("Dialog/No");
    } else {
      EXPECT_THAT(game.DismissMessage(), HasSubstr("That did not work just now."));
    }
  }
};

TEST_F(Gacha, OneDrawAndThenTheRestEmptyTheBox) {
  Open(10);
  EXPECT_EQ(game.TextOf("DrawAll/Price"), "10");
  game.TapTwice("DrawOne");
  game.UntilVisible("Drawn");
  EXPECT_EQ(screens::ActiveName(), "GachaGet");
  EXPECT_EQ(Sent("user/gacha/play"), 1);
  game.Tap("Drawn/Done");
  EXPECT_FALSE(screens::Loaded("GachaGet"));
  EXPECT_EQ(Score(), "1/5");
  EXPECT_EQ(game.TextOf("DrawAll/Price"), "8");

  game.Tap("DrawAll");
  game.UntilVisible("Drawn");
  EXPECT_EQ(game.Find("Drawn/Content").ChildCount(), 4);
  game.Tap("Drawn/Close");
  ExpectBalances(0, 50);
  EXPECT_EQ(game.TextOf("DrawOne/Price"), "0");
  EXPECT_FALSE(Enabled("DrawOne") || Enabled("DrawAll"));
  EXPECT_TRUE(Enabled("Prizes"));
}

TEST_F(Gacha, TooFewGemsOpenTheShop) {
  Open(9);
  game.Tap("DrawAll");
  EXPECT_TRUE(game.Sees("GemShop"));
  EXPECT_EQ(Sent("user/gacha/play"), 0);
}

TEST_F(Gacha, AFailedDrawShowsNoEarlierPrizes) {
  Open(10);
  game.Tap("DrawOne");
  game.Tap("Drawn/Done");
  server.Inject("user/gacha/play", Fault::Answer(500));
  game.Tap("DrawOne");
  game.Tap("Dialog/No");
  game.UntilGone("Dialog/No");
  game.Settle();
  EXPECT_FALSE(game.Sees("Drawn"));
  EXPECT_EQ(Sent("user/present/use"), 1);
}

// The server draws and charges, and a gateway answers the game with a page of its own: the page reads the box again,
// and the prize is received as that of any draw, charged once.
TEST_F(Gacha, ADrawWhoseAnswerWentAstrayIsReceivedOnce) {
  Gateway gateway(server.Origin());
  settings.apiURL = gateway.BaseUrl();
  Open(10);
  for (const int status : {200, 502}) {
    SCOPED_TRACE(status);
    gateway.SpoilWithPage("user/gacha/play", status);
    DrawIntoAFailure(status != 200);
    SeeOnePrize();
  }
  EXPECT_EQ(Score(), "2/5");
  EXPECT_EQ(Sent("user/gacha/play"), 4);
  EXPECT_EQ(Sent("user/present/use"), 2);
  ExpectBalances(6, 0);

  // When the answer cannot be had again either, the player learns where the prize is.
  gateway.SpoilWithPage("user/gacha/play", 200, 2);
  DrawIntoAFailure(false);
  EXPECT_THAT(game.DismissMessage(), HasSubstr("Your prize is waiting in the present box."));
  EXPECT_FALSE(game.Sees("Drawn"));
  EXPECT_EQ(Score(), "3/5");
  EXPECT_EQ(account->State().gems, 4);
  EXPECT_EQ(game.TextOf("Header/Gems"), "4");

  // When the box cannot be read again, the draw stays unknown, and the next tap asks for that same draw.
  gateway.SpoilWithPage("user/gacha/play", 200);
  gateway.SpoilWithPage("user/gacha/get", 502);
  game.Tap("DrawOne");
  EXPECT_THAT(game.DismissMessage(), HasSubstr("That did not work just now."));
  game.UntilText(TextOf(Etc().couldNotConnectToTheNetworkDoYouWantToReconnect));
  game.Tap("Dialog/No");
  game.UntilGone("Dialog/No");
  game.Tap("DrawOne");
  EXPECT_THAT(game.DismissMessage(), HasSubstr("Your last draw has not been confirmed by the server yet."));
  SeeOnePrize();
  EXPECT_EQ(Score(), "4/5");
  const std::vector<server::Request> draws = server.Requests("user/gacha/play");
  ASSERT_EQ(draws.size(), 8);
  EXPECT_EQ(draws[6].requestKey, draws[7].requestKey);
  EXPECT_EQ(account->State().gems, 2);
  EXPECT_EQ(game.TextOf("Header/Gems"), "2");
}

// The draw's own answer came whole, and the box cannot be read after it: the prize is received and shown all the same,
// and the page counts it, so that no player believes the draw failed and pays again.
TEST_F(Gacha, ADrawAnsweredWholeIsShownWhenTheBoxCannotBeReadAfterIt) {
  Gateway gateway(server.Origin());
  settings.apiURL = gateway.BaseUrl();
  Open(10);
  server.Inject("user/gacha/get", Fault::Garble());
  DrawIntoAFailure(false);
  SeeOnePrize();
  EXPECT_EQ(Score(), "1/5");

  gateway.SpoilWithPage("user/gacha/get", 504, 1, Gateway::Page::kMessageJson);
  DrawIntoAFailure(true);
  SeeOnePrize();
  EXPECT_EQ(Score(), "2/5");
  EXPECT_EQ(Sent("user/gacha/play"), 2);
  EXPECT_EQ(Sent("user/present/use"), 2);
  EXPECT_TRUE(std::ranges::none_of(account->Presents(), [](const auto& present) { return present.receivedAt == 0; }))
      << "no prize waits unreceived";
  ExpectBalances(6, 0);
  EXPECT_EQ(game.TextOf("Header/Gems"), "6");
}

TEST_F(Gacha, TabsAndBannersChooseWhatIsDrawn) {
  Start(10);
  QARVMainSystem::bannerJumpID = "gacha_starlight";
  Visit("Gacha");
  EXPECT_EQ(Cards(), 2);
  EXPECT_EQ(game.TextOf("DrawOne/Price"), "3");
  game.Tap("Strip/Previous");
  EXPECT_EQ(game.TextOf("DrawOne/Price"), "2");

  game.Tap("Characters/Kaspar");
  EXPECT_EQ(Cards(), 1);
  for (int draw = 0; draw < 2; ++draw) {
    game.Tap("DrawOne");
    game.Tap("Drawn/Done");
    EXPECT_EQ(LastForm("user/gacha/play"), (Fields{{"gachaID", "gacha_starlight"}, {"all", "false"}, {"lang", "en"}}));
  }
}

TEST_F(Gacha, WithoutATabForEverybodyEachDrawIsForTheResidentShown) {
  Open(10);
  screens::Register({"ResidentsOnly", [](Object& screen) { BuildGachaTabbed(screen, false); }});
  QARVMainSystem::bannerJumpCharaID = "chara_04";
  screens::Load("ResidentsOnly");
  game.UntilScreen("ResidentsOnly");
  for (const char* score : {"1/", "2/"}) {
    game.Tap("DrawOne");
    game.Tap("Drawn/Done");
    EXPECT_EQ(server.Requests("user/gacha/play").back().Field("gachaID"), "gacha_starlight");
    EXPECT_THAT(Score(), testing::StartsWith(score));
  }
}

TEST_F(Gacha, PrizesAreShownEvenWithoutTheNewStatusAndCanBeReadThere) {
  Open(10);
  server.Inject("user/status", Fault::Garble());
  game.Tap("DrawAll");
  game.Tap("Dialog/OK");
  game.UntilVisible("Drawn");
  game.Find("Drawn/Story").Parent()->name = "WithStory";
  game.Tap("WithStory");
  game.UntilScreen("Main");
  EXPECT_FALSE(screens::Loaded("GachaGet"));
}

TEST_F(Gacha, AnEmptyTabOffersNothing) {
  Start(10);
  server.Inject("user/gacha/get", Fault::Answer(200, R"({"gachas":[{"gachaID":"nobody","characterIDs":[]}]})"));
  Visit("Gacha");
  EXPECT_TRUE(game.Sees("ComingSoon"));
  EXPECT_EQ(Score(), "0/0");
  EXPECT_FALSE(Enabled("DrawOne") || Enabled("Prizes"));
}

TEST_F(Gacha, OnlyAWonStoryCanBeReadFromThePrizeList) {
  Open(10);
  game.Tap("Prizes");
  EXPECT_FALSE(Enabled("PrizeList/Prize"));
  game.Tap("PrizeList/Done");
  game.Tap("DrawAll");
  game.Tap("Drawn/Done");

  game.Tap("Prizes");
  game.Find("PrizeList/Content").Child(0).name = "First";
  game.Tap("First");
  game.UntilScreen("Main");
  ReadScenario(game);
  game.UntilScreen("Gacha");
  EXPECT_THAT(account->State().readSideStories, testing::Contains("gacha_ren"));
}

}  // namespace
}  // namespace orchard
