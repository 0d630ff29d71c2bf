/*
 * Plays the walks, the quiz, the skips and the advert bonus against the test server, and checks
 * what they cost and earn. A play takes stamina from miniGameGauge and raises the story's trust;
 * the result screen then shows the gain and offers the ways on. Several tests change the stored
 * answers, such as randomGameGet or miniGamePlay, and load a screen again, because the screens
 * draw from those globals.
 */
#include "core/answer_queries.h"
#include "core/system_text_manager.h"
#include "engine/base/strings.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "features/features_test.h"
#include "features/mini_game/mini_game_manager.h"
#include "server/catalogue/catalogue.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

constexpr const char* kRenRoute = "event_lantern_ren";

class MiniGames : public FeaturesTest {
 protected:
  // The preparation edits the account as the game starts. Requests made on the way to the screen
  // are cleared, so that later checks see the test's own.
  void Open(const std::function<void(AccountEditor&)>& prepare = {}) {
    account = StartAtHome(prepare);
    Go("Footer/MiniGame", "MiniGame");
    server.ClearRequests();
  }
  std::string Story() const { return GetCurrentScenarioStatus()->storyID; }
  // Reads the server's side of the account and needs the one that Open stores; a test that calls
  // StartAtHome by itself leaves it empty.
  int Trust() const { return account->ProgressIn(Story()).missionPoints; }
  // The result and the device agree with the server.
  void ExpectTrustRoseFrom(int before) {
    EXPECT_GT(Trust(), before);
    EXPECT_EQ(game.TextOf("Layer/Trust"), std::to_string(before) + " → " + std::to_string(Trust()));
    EXPECT_EQ(GetCurrentScenarioStatus()->currentMissionPoint, Trust());
    EXPECT_THAT(view::TextFaults(), IsEmpty());
  }
  void WatchAdvert() {
    game.Tap("Layer/Advert");
    game.Tap("SystemSheet/Accept");
    game.Wait(10);
    game.Settle();
  }
  // Needs the MiniGameAnimation screen to be loaded; a part without a sprite counts as showing
  // nothing.
  static bool ShowsPicture(const char* part) {
    return screens::Loaded("MiniGameAnimation")->Find(part)->Get<Image>()->sprite != nullptr;
  }

  std::optional<AccountEditor> account;
};

TEST_F(MiniGames, EachPlaceEarnsTrustAndPlayMoreLeadsToTheQuiz) {
  Open();
  for (int place = 1; place <= 4; ++place) {
    const int before = Trust();
    Go("Place" + std::to_string(place), "MiniGameResult");
    ExpectTrustRoseFrom(before);
    EXPECT_TRUE(ShowsPicture("Place") && ShowsPicture("Figure"));
    // Stamina starts at 5 and a walk costs 1, so 1 is left after the fourth place, just enough for
    // the quiz below.
    EXPECT_EQ(miniGameGauge, 5 - place);
    // The last result stays open because its PlayMore button is tested next.
    if (place < 4) Go("Layer/Back", "MiniGame");
  }
  // Compares the whole set of fields: the event's story is sent even when it is empty.
  EXPECT_EQ(Last("user/randomgame/play").fields, (Fields{{"lang", "en"}, {"storyID", Story()}, {"eventStoryID", ""}}));

  // The button says what it opens: a quiz after a walk, another one after a quiz.
  const int before = Trust();
  EXPECT_EQ(game.TextOf("Layer/PlayMore/Label"), "Take a quiz");
  Go("PlayMore", "MiniGameMain");
  EXPECT_EQ(Last("minigame/get").Field("storyID"), Story());
  Go("Choice2", "MiniGameResult");
  ExpectTrustRoseFrom(before);
  EXPECT_EQ(game.TextOf("Layer/PlayMore/Label"), "One more quiz");
  // A quiz has no place or figure to show, so the pictures of the walk before it must be gone.
  EXPECT_FALSE(ShowsPicture("Place") || ShowsPicture("Figure"));
  EXPECT_FALSE(Enabled("PlayMore")) << "the stamina is used up";
}

TEST_F(MiniGames, TheQuizFetchesItsQuestionAndCostsOnlyWhenAnswered) {
  Open();
  Go("Page/Quiz", "MiniGameMain");
  // Opening the quiz already sends a request of this name, with an empty body; the one that
  // answers carries the selection.
  EXPECT_EQ(Last("user/minigame/play").body, "");
  EXPECT_EQ(game.TextOf("Card/Question"), std::string(miniGameGet->question));
  // On Ren's story the question is about Ren, whose trust it raises.
  EXPECT_EQ(Last("minigame/get").Field("storyID"), Story());
  EXPECT_EQ(server::Get(server.GetCatalogue().quizzes, std::string(miniGameGet->minigameID)).character, "chara_01");

  // The answer fails on the server and the player declines in the dialog. The stamina must stay at
  // 5, and the question must still take another choice.
  server.Inject("user/minigame/play", Fault::Answer(500));
  game.Tap("Choice1");
  game.Tap("Dialog/No");
  EXPECT_EQ(miniGameGauge, 5);

  Go("Choice3", "MiniGameResult");
  EXPECT_EQ(Last("user/minigame/play").Field("selection"), "3");
  EXPECT_EQ(game.TextOf("Tip/Words"), std::string(miniGamePlay->tips));
  EXPECT_EQ(miniGameGauge, 4);

  const int before = Trust();
  WatchAdvert();
  ExpectTrustRoseFrom(before);
  // The advert can be watched once for a result.
  EXPECT_FALSE(Enabled("Layer/Advert"));

  // An answer without the story's trust clears the trust kept on the device.
  miniGamePlay->mainStoryMissionPoint.reset();
  // Makes the reloaded screen show a plain result again, after the advert bonus above.
  MiniGameManager::isAdReward = false;
  screens::Load("MiniGameResult");
  game.Wait(3);
  // Without a trust to report, the title keeps its words and [num] is replaced by nothing.
  EXPECT_EQ(game.TextOf("Result/Title"), ReplaceAll(TextOf(Etc().yourTrustIncreasedBy), "[num]", ""));
  EXPECT_FALSE(GetCurrentScenarioStatus()->currentMissionPoint);
  EXPECT_FALSE(game.CanTap("GoStory"));

  // With two selections left, the third button has to disappear.
  miniGameGet->selections.pop_back();
  screens::Load("MiniGameMain");
  game.UntilVisible("Choice2");
  EXPECT_FALSE(game.Sees("Choice3"));
}

TEST_F(MiniGames, SkippingPaysForEveryPlayAndTheAdvertBonusIsFree) {
  Open();
  // At 2 a play, the stamina of 5 pays for two plays but not for three, which would take 6. Decide
  // stays disabled until a number of plays is chosen.
  randomGameGet->requireStamina = 2;
  game.Tap("Page/Skip");
  EXPECT_FALSE(Enabled("Decide") || game.CanTap("Times3"));
  game.Tap("Times2");
  Go("Decide", "MiniGameResult");
  EXPECT_EQ(Last("user/randomgame/play").Field("skipCount"), "2");
  ExpectTrustRoseFrom(0);
  EXPECT_FALSE(game.Sees("PlayMore"));

  WatchAdvert();
  // The bonus goes through the same request as a play and sends 999 where the number of skips
  // stands.
  EXPECT_EQ(Last("user/randomgame/play").Field("skipCount"), "999");
  EXPECT_EQ(game.TextOf("Bonus/Words"), "Your score increased by another 30 by watching a video.");
  const Rect ok = view::VisibleRect(game.Find("Bonus/OK"));
  const Rect note = view::VisibleRect(game.Find("Result/Note"));
  const Rect card = view::VisibleRect(game.Find("Result"));
  EXPECT_GE(ok.min.y - note.max.y, 16) << "the note on stamina stands clear of OK";  // y grows upwards
  EXPECT_GE(note.min.y - card.min.y, 16) << "and of the card's edge";
  // The seal's sparkles are clipped to the band between the title and the words.
  const Rect glow = view::VisibleRect(game.Find("Bonus/Glow"));
  EXPECT_TRUE(game.Find("Bonus/Glow").Get<Mask>());
  EXPECT_LE(glow.max.y, view::VisibleRect(game.Find("Result/Title")).min.y);
  EXPECT_GE(glow.min.y, view::VisibleRect(game.Find("Bonus/Words")).max.y);
  // The two plays took 4 of 5, and the bonus took nothing from the rest.
  EXPECT_EQ(miniGameGauge, 1);
  Go("Bonus/OK", "MiniGame");
  EXPECT_EQ(game.TextOf("Status/Trust"), std::to_string(Trust()));
}

TEST_F(MiniGames, ShortStaminaOffersTheRefillOrTheShop) {
  // One gem is enough for the refill below; after it, the same shortage leads to the gem shop.
  Open([](AccountEditor& player) { player.SetGems(1); });
  MiniGameGaugeSet(1);
  randomGameGet->requireStamina = 2;
  game.Tap("Place1");
  game.Tap("Refill/OK");
  game.UntilGone("Refill/Panel");
  EXPECT_EQ(game.TextOf("Page/Status/Stamina"), "5");

  MiniGameGaugeSet(0);
  for (const char* control : {"Page/Quiz", "Page/Skip"}) {
    game.Tap(control);
    game.Tap("GemShop/Close");
  }
  // Being short of stamina must be noticed before a play is sent.
  EXPECT_THAT(server.Requests("user/randomgame/play"), IsEmpty());
}

TEST_F(MiniGames, TheResultOffersTheWaysOnThatThePlayOpened) {
  // The play brings the story's trust to 100 and the route's to 50.
  struct Case {
    const char* what;
    // An empty list is a stored route with nothing after it, and an inner value is the trust that
    // one next scenario requires.
    std::optional<std::vector<std::optional<int>>> route;  // absent: no route is stored
    std::optional<int> story1, story2;
    // The large result needs a joined event, a story requirement that is met and a route that is
    // at its end or reached. The last case meets the route alone and so keeps the small one.
    bool joined, large, goStory, goEvent;
  };
  // Needs a name of its own, because {} in the table would make the optional absent instead of
  // holding an empty list.
  const std::vector<std::optional<int>> none;
  const Case cases[] = {
      {"a requirement that equals the trust", {}, 100, {}, false, false, true, false},
      {"requirements of 0", {}, 0, 0, false, false, false, false},
      {"the second route's requirement", {}, {}, 80, false, false, true, false},
      {"a joined event without a route", {}, 100, {}, true, false, true, false},
      {"a route at its end", none, 100, {}, true, true, true, false},
      {"a route that is not reached", std::vector<std::optional<int>>{60}, 100, {}, true, false, true, false},
      {"a route that is reached", std::vector<std::optional<int>>{0, 50}, 100, {}, true, true, true, true},
      {"only the route reached", std::vector<std::optional<int>>{50}, 200, {}, true, false, false, true},
  };
  Open();
  // One real play fills the answers that the cases then overwrite before they load the result
  // again.
  Go("Place1", "MiniGameResult");
  for (const Case& test : cases) {
    GetCurrentScenarioStatus()->nextScenarios = std::vector{
        NextScenarios{.route1RequiredMissionPoint = test.story1, .route2RequiredMissionPoint = test.story2}};
    // With 100 for the story, a requirement of 100 is met and one of 200 is not; a requirement of
    // 0 offers no way on.
    randomGamePlay->mainStoryMissionPoint = 100;
    randomGamePlay->eventStoryMissionPoint = 50;
    eventGet = EventGet{.events = std::vector{QARVEvent{.status = test.joined ? 1 : 0}}};
    // Removes the route of the case before, which would otherwise still be stored for a case
    // without one.
    prefs::DeleteKey(keys::kEventRouteId);
    if (test.route) {
      prefs::SetString(keys::kEventRouteId, kRenRoute);
      std::vector<EventStatusScenarioStatusNextScenario> following;
      for (const auto required : *test.route) following.push_back({.route1RequiredMissionPoint = required});
      eventStatus = EventStatus{.scenarioStatus = std::vector{
                                    EventStatusScenarioStatus{.eventStoryID = kRenRoute, .nextScenarios = following}}};
    }
    screens::Load("MiniGameResult");
    game.Wait(3);
    EXPECT_EQ(game.Sees("LargeResult"), test.large) << test.what;
    EXPECT_NE(game.Sees("Result"), test.large) << test.what;
    EXPECT_EQ(game.CanTap("GoStory"), test.goStory) << test.what;
    EXPECT_EQ(game.CanTap("GoEvent"), test.goEvent) << test.what;
    EXPECT_EQ(game.Sees("EventTrust"), test.joined) << test.what;
  }
}

TEST_F(MiniGames, APlayForAMovedAccountTakesNothing) {
  Open();
  // The server refuses the play as unauthorised, so neither the stamina may fall nor a result
  // open.
  server.Inject("user/randomgame/play", Fault::Answer(401, R"({"errors":"auth error"})"));
  game.Tap("Place1");
  game.Tap("Dialog/OK");
  game.Wait(60);
  EXPECT_EQ(miniGameGauge, 5);
  EXPECT_FALSE(screens::Loaded("MiniGameResult"));
}

TEST_F(MiniGames, PlayingClearsAStoryMission) {
  StartAtHome([](AccountEditor& player) { player.AdvanceTo("ren_2_2"); });
  // Stored once the game has started and before ReadOn, which is expected to lead to the mission
  // instead of the story.
  prefs::SetInt(keys::Mission("ren_2_2"), 1);
  Go("ReadOn", "StoryMission");
  Go("Gate/MiniGame", "MiniGame");
  Go("Place2", "MiniGameResult");
  Go("GoStory", "MissionClear");
  Go("Announcement/Close", "Story");
}

TEST_F(MiniGames, PlayingClearsAnEventMission) {
  // The route has to be stored before the game starts, so that the event is found under way.
  prefs::SetString(keys::kEventRouteId, kRenRoute);
  StartAtHome([](AccountEditor& player) { player.AdvanceTo("ren_2_2").AdvanceTo("lantern_ren_3"); });
  game.Tap("Footer/Event");
  Go("EventPopUp/Continue", "EventMain");
  Go("Continue", "EventMission");
  Go("Gate/MiniGame", "MiniGame");
  game.Tap("Page/Skip");
  // Five plays at once use the whole stamina and bring enough trust for both the story and the
  // event, so the large result offers both ways.
  game.Tap("Times5");
  Go("Decide", "MiniGameResult");
  EXPECT_TRUE(game.CanTap("LargeResult/GoStory"));
  EXPECT_EQ(game.TextOf("EventTrust"), "0 → " + std::to_string(randomGamePlay->eventStoryMissionPoint));
  Go("GoEvent", "EventMain");
  // With the mission met, its gate now offers reading instead of another play.
  game.Tap("Continue");
  game.Tap("Gate/Read");
  game.UntilScreen("Main");
}

}  // namespace
}  // namespace orchard
