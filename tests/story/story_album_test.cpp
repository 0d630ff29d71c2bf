/*
 * Tests the story album in two ways. The AlbumLevels tests fill the global answers and compare the
 * lists made from them, without a screen; the StoryAlbum tests enter the album from the menu, go
 * down from stage to scenario, replay a story and see where they come back. The album keeps its
 * place in static state that outlives the screen, so much of the checking is about what is
 * remembered, what is used once and then forgotten, and which play flags and reports a replay must
 * leave alone.
 */
#include "common/album_tabs.h"
#include "core/config.h"
#include "core/qarv_main_system.h"
#include "drive/reader.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "story/albums/stories/scenario_albun_manager.h"
#include "support/game_test.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;
using server::AccountEditor;
using server::Fault;
using testing::ElementsAre;
using Names = std::vector<std::string>;

// Writes a leading "-" for an entry that cannot be pressed, so one comparison checks content,
// order and availability together.
Names NamesOf(const ScenarioAlbumHierarchy& level) {
  Names names;
  for (const AlbumRecord& record : level.buttonList) names.push_back((record->interactable ? "" : "-") + record->name);
  return names;
}

TEST(AlbumLevels, EachPairOfTabsListsItsOwnEntries) {
  characterGet = CharacterGet{{{.characterID = "common"}, {.characterID = "a"}, {.characterID = "b"}}};
  storyGet = StoryGet{{{.storyID = "main_story_common", .stages = {{.stageID = "common", .cleared = true}}},
                       {.storyID = "main_story_chara_1", .stages = {{.stageID = "begun"}, {.stageID = "ahead"}}},
                       {.storyID = "prologue_story_1", .stages = {{.stageID = "p1"}, {.stageID = "p2"}}}}};
  // Only "begun" has a scenario that was read, which makes it pressable while "ahead" is listed
  // but shut.
  storyStatus = StoryStatus{{{"main_story_chara_1", {{.stageID = "begun", .scenarios = {{.read = true}}}}}}};
  const auto side = [](const char* id, const char* who, const char* category, bool have = true) {
    return SideStoryData{.sideStoryID = id, .characterIDs = Names{who}, .category = category, .have = have};
  };
  // Each entry stands for one rule: owned or not, one character or "all", and an event category
  // with or without an event's name behind the slash.
  sideStoryGet =
      SideStoryGet{{side("digest", "all", "prologue", false), side("won", "a", "gacha"),
                    side("notWon", "a", "gacha", false), side("gachaAll", "all", "gacha"),
                    side("tradeAll", "all", "trade"), side("loose", "a", "event"), side("after", "a", "event/fair")}};
  // "fair" names its character in the second of two lists, so the search must look beyond the
  // first.
  eventGet = EventGet{{{.eventID = "fair", .characterIDs = {Names{}, Names{"a"}}, .played = true},
                       {.eventID = "missed", .characterIDs = {Names{"b"}}}}};

  // Tabs 0 and 1 are characters "a" and "b", and 6 is everyone. Under 6 the gacha tab adds what
  // belongs to "all", whereas trade shows such entries under one character too. An event not
  // played appears under 6 alone, shut. With the digest chosen it replaces the common stage, and
  // debug makes "ahead" pressable.
  const struct {
    AlbumLevels levels;
    int tab, character;
    Names expected;  // "-" marks what cannot be pressed
  } cases[] = {
      {{}, AlbumLevels::kMain, 0, {"common", "begun", "-ahead"}},
      {{}, AlbumLevels::kMain, 6, {"-p1", "-p2", "common", "begun", "-ahead"}},
      {{.prologueType_Digest = true, .debug = true}, AlbumLevels::kMain, 0, {"digest", "begun", "ahead"}},
      {{}, AlbumLevels::kGacha, 0, {"won"}},
      {{}, AlbumLevels::kGacha, 6, {"won", "gachaAll"}},
      {{}, AlbumLevels::kTrade, 1, {"tradeAll"}},
      {{}, AlbumLevels::kEvents, 0, {"loose", "fair"}},
      {{}, AlbumLevels::kEvents, 6, {"loose", "fair", "-missed"}},
  };
  for (const auto& one : cases) EXPECT_EQ(NamesOf(one.levels.Top(one.tab, one.character)), one.expected);

  // Tab 0 must skip the stages of "b" and take those of "a". The second stage has no readable
  // scenario and is shut; "after" comes last because its category names this event.
  eventReadGet = EventReadGet{{{.characterIDs = Names{"b"}, .stages = {{.eventStageID = "other"}}},
                               {.characterIDs = Names{"a"},
                                .stages = {{.eventStageID = "x_prologue1", .scenarios = {{.readable = true}}},
                                           {.eventStageID = "x_prologue2"}}}}};
  EXPECT_THAT(NamesOf(AlbumLevels::EventStages({.eventID = "fair"}, 0)),
              ElementsAre("x_prologue1", "-x_prologue2", "after"));
}

TEST(AlbumLevels, AnEndingSaysWhichItIsBesideItsTitle) {
  Config::languageType = Config::kEnglish;
  // Stage 100 is the happy ending and 200 the normal one. An empty title leaves the ending's name
  // alone, without the dot that would otherwise join them.
  storyGet = StoryGet{{{.storyID = "main_story_chara_1",
                        .stages = {{.stageID = "s1", .stage = 1, .stageTitle = std::string("Blossom Post")},
                                   {.stageID = "s2", .stage = 100, .stageTitle = std::string("Two Chairs")},
                                   {.stageID = "s3", .stage = 200, .stageTitle = std::string("")}}}}};
  Names texts;
  for (const AlbumRecord& record : AlbumLevels{.debug = true}.Top(AlbumLevels::kMain, 0).buttonList) {
    texts.push_back(record->text);
  }
  EXPECT_THAT(texts, ElementsAre("Blossom Post", "Happy ending · Two Chairs", "Normal ending"));
}

class StoryAlbum : public GameTest {
 protected:
  // The requests are cleared after entering, so later counts cover only what the test itself does
  // in the album.
  AccountEditor Open(const std::function<void(AccountEditor&)>& prepare) {
    AccountEditor account = StartAtHome(prepare);
    Enter();
    server.ClearRequests();
    return account;
  }
  void Enter() {
    game.Tap("Footer/Menu");
    game.Tap("Menu/ScenarioAlbum");
    game.UntilScreen("ScenarioAlbum");
  }
  // Returns the lines that were read once the album is back, so checks that follow see the
  // restored list.
  Transcript Replay(std::string_view control) {
    game.Tap(control);
    const Transcript read = ReadScenario(game);
    game.UntilScreen("ScenarioAlbum");
    return read;
  }
  static ScenarioAlbunManager& Album() { return *screens::Active()->Get<ScenarioAlbunManager>(); }
  static float Position() { return Album().list->view->VerticalPosition(); }
  static void ScrollTo(float position) { Album().list->view->SetVerticalPosition(position); }
  // Hidden items stay among the children, so they are passed over; the result is what the player
  // can see, in order.
  static Names Listed() {
    Names names;
    for (const Object* item : Album().list->view->content->Children()) {
      if (item->IsActiveSelf()) names.push_back(item->name);
    }
    return names;
  }
};

TEST_F(StoryAlbum, AMainStoryReplayIsFreeAndARealStoryAfterItIsReported) {
  Open([](AccountEditor& player) { player.FinishScenario("ren_1_1"); });
  // The count before the replay: it must be unchanged afterwards and exactly one lower after the
  // real part at the end.
  const int tickets = StoryGaugeGet();
  EXPECT_FALSE(game.CanTap("ren_stage_2/Button"));
  game.Tap("ren_stage_1/Button");
  // The next scenario is listed but has not been read, so it cannot be replayed.
  EXPECT_FALSE(game.CanTap("ren_1_2/Button"));
  isSideStoryPlay = true;  // left over from an earlier play
  EXPECT_FALSE(Replay("ren_1_1/Button").empty());
  EXPECT_THAT(Listed(), ElementsAre("ren_1_1", "ren_1_2"));
  EXPECT_THAT(server.Requests("user/scenario/finish"), testing::IsEmpty());
  EXPECT_THAT(server.Requests("user/sidestory/finish"), testing::IsEmpty());
  EXPECT_EQ(StoryGaugeGet(), tickets);
  // One level up from the scenarios is the top list, where there is nothing further up and the
  // button goes.
  game.Tap("Up");
  EXPECT_EQ(Listed().front(), "common_stage_1");
  EXPECT_FALSE(game.Sees("Up"));

  // The same story played for real right after a replay: were the replay's state to linger, this
  // finish would go unreported and cost no ticket.
  game.Tap("Footer/Story");
  game.Tap("Chapter/Start");
  game.Tap("Normal/Read");
  ReadScenario(game);
  game.Until([&] { return !server.Requests("user/scenario/finish").empty(); });
  // The request is seen before its answer has been dealt with, so the game must settle before the
  // ticket is counted.
  game.Settle();
  EXPECT_EQ(StoryGaugeGet(), tickets - 1);
}

TEST_F(StoryAlbum, TheRememberedStageOpensUnlessAnotherTabIsAskedFor) {
  Open([](AccountEditor& player) { player.FinishStory("main_story_chara_6"); });
  // Choosing everyone, tab 6, and a scrolled list gives the replay two things to bring back
  // besides the stage.
  game.Tap("Characters/All");
  ScrollTo(0.1f);
  game.Tap("idris_stage_1/Button");
  Replay("idris_1_1/Button");
  EXPECT_EQ(Album().TAB2->tabNo, 6);
  game.Tap("Up");
  EXPECT_NEAR(Position(), 0.1f, 0.01f);

  // A tab asked for from outside wins over the remembered stage, and is set back to 0 once used.
  album_tabs::retTab1No = AlbumLevels::kEvents;
  Enter();
  EXPECT_THAT(Listed(), ElementsAre("event_lantern"));
  EXPECT_EQ(album_tabs::retTab1No, 0);

  server.ClearRequests();
  // With no tab asked for, the remembered scenarios return from memory, with no request for the
  // stage. Up is absent on this path; ToTop leads to the full list.
  Enter();
  EXPECT_THAT(Listed(), ElementsAre("idris_1_1", "idris_1_2"));
  EXPECT_THAT(server.Requests("user/stage/get"), testing::IsEmpty());
  EXPECT_FALSE(game.Sees("Up"));
  game.Tap("ToTop");
  EXPECT_EQ(Listed().front(), "common_stage_1");
}

TEST_F(StoryAlbum, TheRememberedListBearsTheTitleOfItsOwnStage) {
  Open([](AccountEditor& player) { player.FinishScenario("ren_1_1"); });
  // Visits the common stage first, so that its title would show if the album remembered the wrong
  // heading with Ren's list.
  for (const char* control : {"common_stage_1/Button", "Up", "ren_stage_1/Button"}) game.Tap(control);
  const std::string title = game.TextOf("Toolbar/Heading");
  Replay("ren_1_1/Button");
  Enter();
  EXPECT_THAT(Listed(), ElementsAre("ren_1_1", "ren_1_2"));
  EXPECT_EQ(game.TextOf("Toolbar/Heading"), title);
}

TEST_F(StoryAlbum, AnAbandonedReplayDoesNotPutItsListUnderAnotherTab) {
  Open([](AccountEditor& player) { player.FinishScenario("ren_1_1"); });
  // Leaves in the middle of the replay, so the album never gets its normal return and the
  // remembered list is still waiting.
  for (const char* control :
       {"ren_stage_1/Button", "ren_1_1/Button", "Main/Menu", "ToTitle", "Dialog/Yes", "Title2/Home"}) {
    game.Tap(control);
  }
  // Asking for events now must give the event list and not Ren's scenarios under the events tab.
  album_tabs::retTab1No = AlbumLevels::kEvents;
  Enter();
  EXPECT_THAT(Listed(), ElementsAre("event_lantern"));
}

TEST_F(StoryAlbum, AReplayComesBackToWhereTheListWasScrolled) {
  Open([](AccountEditor& player) { player.FinishScenario("ren_1_1"); });
  // Thirty copies of one scenario make the list long enough to be scrolled to 0.4.
  const std::vector<std::string> scenarios(30, R"({"scenarioID": "ren_1_1", "title": "Again", "readRoute1": true})");
  server.Mount("/api/user/stage/get", [body = R"({"scenarios": [)" + Join(scenarios, ",") + "]}"](const auto&) {
    return server::Response{.body = body};
  });
  game.Tap("ren_stage_1/Button");
  ScrollTo(0.4f);
  // Lets the list take up its new position before the replay stores it.
  game.Wait();
  Replay("ren_1_1/Button");
  EXPECT_NEAR(Position(), 0.4f, 0.01f);
}

TEST_F(StoryAlbum, OnlyARouteThatWasReadCanBeChosen) {
  Open([](AccountEditor& player) {
    // Part 2 counts as finished, but only its second route was read, so Normal is shut and Happy
    // starts with routeChoice 2.
    player.FinishScenario("ren_1_2").Edit([](auto& account) { account.readRoutes["ren_1_2"] = {2}; });
  });
  game.Tap("ren_stage_1/Button");
  game.Tap("ren_1_2/Button");
  EXPECT_FALSE(game.CanTap("SelectRoute/Normal"));
  // Closing the choice and opening it again must work without starting anything.
  game.Tap("SelectRoute/Close");
  game.Tap("ren_1_2/Button");
  game.Tap("SelectRoute/Happy");
  game.UntilScreen("Main");
  EXPECT_EQ(scenarioStart->routeChoice, 2);
}

TEST_F(StoryAlbum, ASideStoryLosesItsMarkAndTheFilterHidesIt) {
  Open([](AccountEditor& player) {
    player.Edit([](auto& account) { account.ownedSideStories = {"gacha_ren", "gacha_theo"}; });
  });
  // The mark on a kind tells of unread stories in it: two are owned under gacha and none under
  // trade. The Unread filter is not offered on the first tab.
  EXPECT_TRUE(game.Sees("Kinds/Gacha/Icon"));
  EXPECT_FALSE(game.Sees("Kinds/Trade/Icon"));
  EXPECT_FALSE(game.Sees("Unread"));
  game.Tap("Kinds/Gacha");
  game.Tap("Characters/All");
  Replay("gacha_theo/Button");
  // Unlike a main story replay, the first reading of an owned side story is reported, once, and
  // its flag is cleared on return.
  EXPECT_EQ(server.Requests("user/sidestory/finish").size(), 1);
  EXPECT_FALSE(isSideStoryPlay);
  EXPECT_TRUE(game.Sees("gacha_ren/Icon"));
  EXPECT_FALSE(game.Sees("gacha_theo/Icon"));
  // Only the story still unread passes the filter; the one just read is hidden.
  game.Tap("Unread");
  EXPECT_THAT(Listed(), ElementsAre("gacha_ren"));
}

TEST_F(StoryAlbum, ASideStoryWithTwoRoutesPlaysItsOwnChosenRoute) {
  Open([](AccountEditor& player) { player.FinishSideStory("trade_ren"); });
  // Replaces the server's answer with one that has text for both routes, so the line that is read
  // tells which route was played.
  server.Mount("/api/user/sidestory/start", [](const auto&) {
    return server::Response{
        .body = R"({"sideStoryID": "trade_ren", "route1ScenarioData": "first\n", "route2ScenarioData": "second\n"})"};
  });
  game.Tap("Kinds/Trade");
  game.Tap("trade_ren/Button");
  EXPECT_TRUE(game.CanTap("SelectRoute/Normal"));
  // "second" belongs to route 2. The story is opened under its own route choice, not one left over
  // from the main story.
  EXPECT_THAT(Replay("SelectRoute/Happy"), ElementsAre("second"));
  EXPECT_THAT(Listed(), ElementsAre("trade_ren"));
}

TEST_F(StoryAlbum, AnEventReplayComesBackThreeLevelsDownAndKeepsTheWayBack) {
  Open([](AccountEditor& player) { player.FinishScenario("lantern_ren_1"); });
  game.Tap("Kinds/Events");
  game.Tap("event_lantern/Button");
  game.Tap("event_lantern_ren_common/Button");
  // Event, stage, scenario: this list lies three levels deep and must come back the same after the
  // replay.
  const Names scenarios = Listed();
  Replay("lantern_ren_1/Button");
  EXPECT_EQ(Listed(), scenarios);
  EXPECT_FALSE(isEventStoryPlay);
  EXPECT_THAT(server.Requests("event/scenario/end"), testing::IsEmpty());
  // Two steps up reach the event list again, so the levels above were kept along with the list
  // itself; from there Back leaves for the menu.
  game.Tap("Up");
  game.Tap("Up");
  EXPECT_THAT(Listed(), ElementsAre("event_lantern"));
  game.Tap("Header/Back");
  game.UntilScreen("Menu");
}

TEST_F(StoryAlbum, AnEventStoryWithTwoRoutesPlaysItsOwnChosenRoute) {
  Open([](AccountEditor&) {});
  server.Inject("event/scenario/start",
                server::Fault::Answer(200, R"({"route1ScenarioData": "One.", "route2ScenarioData": "Two."})"));
  for (const char* control : {"Kinds/Events", "Characters/Theo", "event_harvest/Button"}) game.Tap(control);
  // Goes down by whatever is listed first, stage and then scenario, so the test does not depend on
  // their names.
  game.Tap(Listed().front() + "/Button");
  game.Tap(Listed().front() + "/Button");
  EXPECT_THAT(Replay("SelectRoute/Happy"), ElementsAre("Two."));
}

TEST_F(StoryAlbum, ADeclinedRetryLeavesTheListAsItWas) {
  Open([](AccountEditor& player) { player.FinishScenario("ren_1_1"); });
  // Each round pairs a request with the entry that sends it: first opening a stage, then starting
  // a scenario in it.
  for (const auto& [request, entry] :
       {std::pair{"user/stage/get", "ren_stage_1/Button"}, {"user/scenario/start", "ren_1_1/Button"}}) {
    const Names before = Listed();
    server.Inject(request, Fault::Answer(500));
    game.Tap(entry);
    game.Tap("Dialog/No");
    game.UntilGone("Dialog/No");
    EXPECT_EQ(Listed(), before);
    // Nothing may stay stored for a return, because no replay has begun.
    EXPECT_THAT(ScenarioAlbunManager::hierarchyList_static, testing::IsEmpty());
    // The injected failure is spent, so the same entry now works: the first round goes down to the
    // scenarios the second needs, and the second reaches Main.
    game.Tap(entry);
  }
  game.UntilScreen("Main");
}

TEST_F(StoryAlbum, ATipOpensInADialogAndAnEmptyTabSaysSo) {
  Open([](AccountEditor& player) { player.FinishScenario("ren_1_2"); });
  game.Tap("Kinds/Techniques");
  game.Tap("tip_ren/Button");
  game.UntilText(mentalTipsGet->tips.front().content);
  game.Tap("Dialog/Close");
  // Noel stays selected when the kind changes, so both tabs are empty, each with its own wording.
  game.Tap("Characters/Noel");
  EXPECT_EQ(game.TextOf("Empty"), "No techniques yet");
  game.Tap("Kinds/Events");
  game.Wait();
  EXPECT_EQ(game.TextOf("Empty"), "Nothing here yet");
}

}  // namespace
}  // namespace orchard
