/*
 * Checks how a scenario record from the server becomes a script, how it is read, and what is
 * reported afterwards. The ServerPlay tests fill shared records such as scenarioStart by hand,
 * call Reload to begin or resume a play from them, and look at the finish record it prepares. The
 * ServerStory tests start at home with a test server and can look at the requests it received.
 * Records and play flags are shared state, so they are set before the play that reads them.
 */
#include "core/dialog/my_dialog.h"
#include "core/my_web_request.h"
#include "core/qarv_main_system.h"
#include "play_test.h"
#include "scenario/script/conversion.h"
#include "support/game_test.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;
using testing::ElementsAre;

template <typename Record>
Record WithChoices() {
  Record record;
  record.route1ScenarioData = "A";
  record.route2ScenarioData = "second route";
  record.choice1Item = "Yes";
  record.choice2Item = "Say \"no\"";
  record.choice1ScenarioData = "B";
  record.choice2ScenarioData = "C";
  record.afterChoiceScenarioData = "D";
  return record;
}

class ServerPlay : public PlayTest {
 protected:
  ServerPlay() {
    scenarioStart = WithChoices<ScenarioStart>();
    scenarioStart->scenarioID = "ren_1.1";
    scenarioStart->choice1GetStoryPoint = 3;
  }
};

TEST_F(ServerPlay, ARecordBecomesAScript) {
  // Each choice jumps to its own label and both go on at *gouryu. Quotes delimit the attribute, so
  // one inside the text is written as @=@; a choice without points leaves trustadd empty.
  EXPECT_EQ(ConvertJsonScenarioText(*scenarioStart).text,
            "A\n\n[seladd text=\"Yes\" target=*select01_01 trustadd=3]\n\n"
            "[seladd text=\"Say @=@no@=@\" target=*select01_02 trustadd=]\n[select]\n\n"
            "*select01_01|\n\nB\n\n[next target=*gouryu]\n\n*select01_02|\n\nC\n\n[next "
            "target=*gouryu]\n\n\n*gouryu|\n\nD\n");
  EXPECT_EQ(ConvertJsonScenarioText(ScenarioStart{}).text, "\n\n*gouryu|\n\n\n");
}

TEST_F(ServerPlay, EachKindPreparesItsOwnReport) {
  // Route 2 makes the reading open with route2ScenarioData. Always(0) takes the first button,
  // while the report counts choices from 1.
  scenarioStart->routeChoice = 2;
  Reload();
  EXPECT_THAT(ReadScenario(game, Always(0)), ElementsAre("second route", "> Yes", "B", "D"));
  EXPECT_EQ(WriteRecord(scenarioFinish_Post), R"({"scenarioID":"ren_1.1","choice":1,"route":2})");

  isSideStoryPlay = true;
  sideStoryStart = WithChoices<SideStoryStart>();
  sideStoryStart->sideStoryID = "side";
  Reload();
  ReadScenario(game);
  EXPECT_EQ(sideStoryFinish_Post.sideStoryID, "side");

  // This test does not clear isSideStoryPlay, yet the event record is the one read. Its
  // eventScenarioID is reported under the key scenarioID.
  isEventStoryPlay = true;
  eventScenarioStart = WithChoices<EventScenarioStart>();
  eventScenarioStart->eventScenarioID = "lantern";
  Reload();
  EXPECT_THAT(ReadScenario(game, Always(1)), ElementsAre("A", "> Say \"no\"", "C", "D"));
  EXPECT_EQ(WriteRecord(eventScenarioEnd_Post), R"({"scenarioID":"lantern","choice":2,"route":1})");
}

TEST_F(ServerPlay, TheChoiceSurvivesResumingPastItButNotRewindingBeforeIt) {
  // [name_edit] breaks the reading off after the choice, so the next Reload has to resume beyond
  // it with the choice kept. Scene 3 (D) lies after the choice and leaves it at 2; scene 0 (A)
  // lies before it and clears it.
  scenarioStart->afterChoiceScenarioData = "[name_edit]\nD\n\nE";
  Reload();
  ReadScenario(game, Always(1));
  Reload();
  ReadUntil(game, "E");
  main->restarter->LoadBackScene(3);
  AwaitText("D");
  EXPECT_EQ(scenarioFinish_Post.choice, 2);
  main->restarter->LoadBackScene(0);
  AwaitText("A");
  EXPECT_EQ(scenarioFinish_Post.choice, std::nullopt);
}

TEST_F(ServerPlay, AnotherRecordSharesNeitherReadFlagsNorTheQuickSlot) {
  scenarioStart->route1ScenarioData = "one\n\ntwo\n\nthree";
  Reload();
  ReadUntil(game, "three");
  // Key r saves to the quick slot and t loads from it. Under ren_1.2 the slot counts as empty, and
  // the text stops at "two" because pages read under ren_1.1 are still unread here.
  game.Key("r");
  Answer("Yes");
  scenarioStart->scenarioID = "ren_1.2";
  Reload();
  AwaitText("one");
  game.Key("t");
  EXPECT_EQ(sounds.back(), "sysse_error");
  Answer("OK");
  game.Key("space");
  game.Wait(120);
  EXPECT_EQ(Words(), "two");

  scenarioStart->scenarioID = "ren_1.1";
  Reload();
  AwaitText("one");
  game.Key("t");
  Answer("Yes");
  AwaitText("three");
}

TEST_F(ServerPlay, UnseenChoicesCannotBeSkipped) {
  Reload();
  AwaitText("A");
  game.Tap("SkipToEnd");
  Answer("OK");
  EXPECT_EQ(Words(), "A");
}

TEST_F(ServerPlay, AReadPrologueSkipsToItsEndPastTheNameEntry) {
  scenarioStart->storyID = "prologue_story_1";
  scenarioStart->afterChoiceScenarioData = "[name_edit]\nD";
  storyStatus = ReadRecord<StoryStatus>(
      R"({"scenarioData":[{"storyID":"prologue_story_1","stages":[{"scenarios":[{"scenarioID":"ren_1.1","read":true}]}]}]})");
  Reload();
  AwaitText("A");
  game.Tap("SkipToEnd");
  EXPECT_EQ(Destination(), "Story");
  EXPECT_EQ(WriteRecord(scenarioFinish_Post), R"({"scenarioID":"ren_1.1","choice":null,"route":1})");

  // Both IDs change together so that the read mark still matches; outside the prologue the same
  // skip halts at the name entry.
  scenarioStart->storyID = storyStatus->scenarioData[0].storyID = "ren_story_1";
  Reload();
  AwaitText("A");
  game.Tap("SkipToEnd");
  EXPECT_EQ(Destination(), "ChangeName");
}

TEST_F(ServerPlay, FileJumpsAndReplaysReadTheScriptTheyName) {
  WriteScript("other.txt", "[name_edit]\nother\n");
  scenarioStart->route1ScenarioData = "[next file=other.txt]";
  Reload();
  // The jump leads into other.txt, whose [name_edit] breaks off this reading; the next one resumes
  // in that file.
  ReadScenario(game);
  Reload();
  EXPECT_THAT(ReadScenario(game), ElementsAre("other"));

  PlayRequest::isNormalPlay = false;
  Play("replay\n");
  EXPECT_THAT(ReadScenario(game), ElementsAre("replay"));
}

using ServerStory = GameTest;

TEST_F(ServerStory, APlayThatTheHubGaveUpDoesNotShapeTheNext) {
  StartAtHome();
  PlayRequest::isNormalPlay = false;
  Rehearse(game, "one\n\n[name_edit]\ntwo\n");
  // The 401 ends the first play half read, at a dialog that leads to Top. The next play must still
  // begin at its first page, in normal mode.
  server.Inject("user/adblock/check", server::Fault::Answer(401, R"({"errors":"auth error"})"));
  ReadScenario(game);
  game.Tap("Dialog/OK");
  game.UntilScreen("Top");
  Rehearse(game, "first\n\n\n\nlast\n");
  EXPECT_TRUE(PlayRequest::isNormalPlay);
  EXPECT_THAT(ReadScenario(game), ElementsAre("first", "last"));
}

TEST_F(ServerStory, ReadingReportsTheChoiceOnceDespiteTheMenuAndAQuickLoad) {
  StartAtHome();
  AudioManager::Instance().Start(
      MyWebRequest::Post("user/scenario/start", YESNO, Form{{"scenarioID", "ren_1_1"}}.WithLang()));
  // The reply has to arrive before Main is loaded, because the reading below takes its choice text
  // from scenarioStart.
  game.Settle();
  SetInputEnabled(true);
  screens::Load("Main");
  ReadUntil(game, scenarioStart->choice1Item);
  game.Tap("TopBar/Menu");
  EXPECT_FALSE(game.Sees("SelectButton0"));
  game.Wait(60);
  game.Pad("Cross");
  game.Tap("SelectButton1");
  ReadUntil(game, "");
  for (const char* key : {"r", "t"}) {
    game.Key(key);
    game.Tap("Dialog/Yes");
    game.Until([] { return !MyDialog::shared->GetShowDialog(); });
    game.Wait(2);
  }
  ReadScenario(game);
  game.Until([&] { return screens::ActiveName() != "Stopover"; });
  const auto reports = server.Requests("user/scenario/finish");
  // Stops on a wrong count, which keeps reports[0] valid. SelectButton1 is the second button,
  // hence choice 2.
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports[0].Field("scenarioID"), "ren_1_1");
  EXPECT_EQ(reports[0].Field("choice"), "2");
  EXPECT_EQ(reports[0].Field("route"), "1");
}

}  // namespace
}  // namespace orchard
