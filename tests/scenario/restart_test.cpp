/*
 * Plays short scripts on the running screen, goes back in them by quick load, rewind or registered
 * jump, and checks that text, music, trust points and backlog fit the place reached. The later
 * tests call FastForward directly, which works out the stage at a line without playing up to it,
 * and compare its result with expected values or with a replay helped by snapshots. Backlog, quick
 * slot, story variables and play request are static, so what a test sets there must be in place
 * before Play loads the screen.
 */
#include "core/play/read_flags.h"
#include "core/translation.h"
#include "engine/storage/folders.h"
#include "play_test.h"
#include "scenario/reading/fast_forward.h"
#include "scenario/script/conversion.h"

namespace orchard {
namespace {

using testing::ElementsAre;
using Restarts = PlayTest;

// The branches can be told apart afterwards: a gives 1 trust point and changes the music, b gives
// 5 and leaves bgm_01 playing. Both meet at *z, and a jumps over the lines of b to get there.
// Backlog entries count from 0: start, the choice, A or B, then Z.
constexpr const char* kBranches =
    "[bgm file=bgm_01]\nstart\n\n[seladd text=\"a\" target=*a trustadd=1 trustno=1]\n"
    "[seladd text=\"b\" target=*b trustadd=5 trustno=1]\n[select]\n"
    "*a\n[bgm file=bgm_02]\nA\n\n[next target=*z]\n*b\nB\n\n*z\n[Ren voice=ren_08]\n【Ren】\nZ\n\nend\n";

std::vector<std::string> BackLogTexts() {
  std::vector<std::string> texts;
  texts.reserve(PlayHistory::backlog.size());
  for (const BackLogEntry& entry : PlayHistory::backlog) texts.push_back(entry.text);
  return texts;
}

TEST_F(Restarts, AQuickLoadOffersTheSavedChoiceAgain) {
  Play(kBranches);
  ReadUntil(game, "b");
  game.Key("t");
  EXPECT_EQ(sounds.back(), "sysse_error");
  game.UntilText("There is no quick save yet.");
  Answer("OK");
  game.Tap("More");
  game.Tap("QuickSave");
  Answer("Yes");
  // Always(1) takes the second answer, b, so 5 points are added after the save. The load has to
  // take them back: choosing a then leaves 1 point, not 6. The loaded backlog begins at the
  // choice, without "start".
  ReadUntil(game, "end", Always(1));
  game.Pad("Right Shoulder");
  Answer("No");
  game.UntilText("end");
  game.Key("t");
  Answer("Yes");
  EXPECT_THAT(ReadUntil(game, "A"), ElementsAre("> a", "A"));
  EXPECT_EQ(StoryVariables::current.trustPoint[1], 1);
  EXPECT_THAT(BackLogTexts(), ElementsAre("→a\n　b", "A"));
}

TEST_F(Restarts, ARewindFindsItsTextAndTheMusicOfTheBranchTaken) {
  Play(kBranches);
  ReadUntil(game, "end", Always(1));
  game.Key("up");
  game.Key("return");
  game.Wait(10);
  game.Pad("Dup");
  game.Pad("Triangle");
  Answer("Yes");
  AwaitText("Z");
  // The nearest music tag above Z in the file is bgm_02, but it belongs to branch a. Going back
  // must follow the branch that was read, where bgm_01 is still playing.
  EXPECT_EQ(audio.GetBGMName(), "bgm_01");
  EXPECT_TRUE(audio.GetVoiceisPlay(0));
  // The rewind cuts the log from Z onwards and adds its own marker; Z then enters again as it is
  // shown.
  EXPECT_THAT(BackLogTexts(), ElementsAre("start", "　a\n→b", "B", "巻き戻し", "Z"));

  game.Tap("ReadingBar/Log");
  game.Pad("Dup");
  game.Key("f12");
  EXPECT_EQ(sounds.back(), "sysse_error");
  game.Tap("Log0/Rewind");
  Answer("Yes");
  AwaitText("B");
}

TEST_F(Restarts, GoingBackPlaysTheTagsAboveTheTextAgainOnce) {
  Play("one\n\n[se file=se_bell]\n【Ren】\ntwo\n\n@varadd trust charaNo=2 value=3\nthree\n\nend\n");
  const auto bells = [&] { return std::ranges::count(Heard(), "se_bell"); };
  ReadUntil(game, "end");
  EXPECT_EQ(bells(), 1);
  // Entry 1 is "two". The bell stands between "one" and "two", so it belongs to the tags played
  // again, and exactly one more ring is expected.
  main->restarter->LoadBackScene(1);
  AwaitText("two");
  EXPECT_EQ(bells(), 2);
  game.Key("r");
  Answer("Yes");
  ReadUntil(game, "end");
  // The 3 points were already added once before the rewind. A total of 6 here would mean that
  // going back had kept them.
  EXPECT_EQ(StoryVariables::current.trustPoint[2], 3);
  game.Key("t");
  Answer("Yes");
  AwaitText("two");
  EXPECT_EQ(bells(), 3);
  ReadUntil(game, "three");
  // The last entry is "three", whose own tags add the points. They must be taken back before those
  // tags run again, so the sum stays 3.
  main->restarter->LoadBackScene(std::ssize(PlayHistory::backlog) - 1);
  AwaitText("three");
  EXPECT_EQ(StoryVariables::current.trustPoint[2], 3);
}

TEST_F(Restarts, GoingBackToTheFirstTextAfterAChoiceOffersTheChoiceAgain) {
  Play(kBranches);
  ReadUntil(game, "A");
  EXPECT_EQ(StoryVariables::current.trustPoint[1], 1);
  // Entry 2 is A, the first text after the choice, so the reading returns to the choice itself.
  // Its point is taken back and its entry leaves the log, as the question will be answered anew.
  main->restarter->LoadBackScene(2);
  game.UntilText("b");
  EXPECT_EQ(StoryVariables::current.trustPoint[1], 0);
  EXPECT_THAT(BackLogTexts(), ElementsAre("start", "巻き戻し"));
  EXPECT_THAT(ReadUntil(game, "Z", Always(1)), ElementsAre("> b", "B", "Ren: Z"));
  EXPECT_EQ(StoryVariables::current.trustPoint[1], 5);
  EXPECT_EQ(ReportedChoice(), 2);
  // In file order the text before B is A, with no choice between them.
  main->restarter->LoadBackScene(3);
  AwaitText("B");
  // Entry 3 is now B, because the marker takes a place in the log. This time the choice is not
  // offered again, so the 5 points it gave must remain.
  EXPECT_EQ(StoryVariables::current.trustPoint[1], 5);
}

TEST_F(Restarts, GoingBackInAScriptReadTwiceFindsItsFirstReading) {
  Play("zero\n\n*again|\n@varadd trust charaNo=3 value=1\none\n\n[next target=*again eval=twice]\nend\n");
  ReadUntil(game, "one");
  PlayRequest::BoolDic["twice"] = true;
  game.TapAt({360, 480});
  // The second reading shows the same words, so the first text has to be gone before waiting for
  // "one" again.
  game.Until([&] { return !TextWaits(); });
  ReadUntil(game, "one");
  PlayRequest::BoolDic["twice"] = false;
  ReadUntil(game, "end");
  ASSERT_THAT(BackLogTexts(), ElementsAre("zero", "one", "one", "end"));
  EXPECT_EQ(StoryVariables::current.trustPoint[3], 2);
  // Entry 2 is the second "one", but both readings share one script line. The return lands on the
  // first: its old entry is cut too, and one pass over the varadd tag leaves 1 point instead of 2.
  main->restarter->LoadBackScene(2);
  AwaitText("one");
  EXPECT_THAT(BackLogTexts(), ElementsAre("zero", "巻き戻し", "one"));
  EXPECT_EQ(StoryVariables::current.trustPoint[3], 1);
}

TEST_F(Restarts, TheMenusSaveAndLoadUseTheQuickSlot) {
  Play(kBranches);
  ReadUntil(game, "start");
  const auto fromMenu = [&](const char* button) {
    game.Tap("TopBar/Menu");
    game.Tap("SystemMenuPanel/" + std::string(button));
  };
  fromMenu("Load");
  game.UntilText("There is no quick save yet.");
  EXPECT_EQ(sounds.back(), "sysse_error");
  Answer("OK");
  EXPECT_FALSE(PlayHistory::quick);
  // The menu stays open behind the closed dialog, so the button is tapped directly instead of
  // through fromMenu.
  game.Tap("SystemMenuPanel/Save");
  game.UntilText(Translated("クイックセーブしますか？"));
  Answer("Yes");
  game.Wait(30);
  ASSERT_TRUE(PlayHistory::quick);
  game.Tap("SystemMenuPanel/Resume");
  game.UntilGone("SystemMenuPanel");
  ReadUntil(game, "end");
  fromMenu("Load");
  Answer("No");
  game.Tap("SystemMenuPanel/Load");
  Answer("Yes");
  AwaitText("start");
  EXPECT_FALSE(FindObject("SystemMenuPanel"));
  EXPECT_THAT(ReadScenario(game), ElementsAre("start", "> a", "A", "Ren: Z", "end"));
}

TEST_F(Restarts, TheRegisteredJumpNeedsItsFlags) {
  Play(
      "@seljumpregister flag=x,y scenario=rehearsal.txt label=*ask month=3 day=9 times=2\n@seljumpflag var=x\none\n\n"
      "@seljumpflag var=y\ntwo\n\n[bgm file=bgm_02]\n@varadd trust charaNo=1 value=1\nno\n\n*ask|\n[seladd "
      "text=\"go\"]\n[select]\n");
  const auto jump = [&] {
    game.Tap("More");
    game.Tap("SelectJump");
  };
  // Only flag x is set at this text, and the jump asks for both x and y. The tag that sets y is
  // played on the way to "two".
  AwaitText("one");
  jump();
  EXPECT_EQ(sounds.back(), "sysse_error");
  ReadUntil(game, "two");
  jump();
  Answer("Yes");
  game.UntilText("go");
  // The skipped part still decides the music, but its trust point is not granted. The day comes
  // from the register tag, and the jump can be used only once.
  EXPECT_EQ(audio.GetBGMName(), "bgm_02");
  EXPECT_EQ(StoryVariables::current.date_day, 9);
  EXPECT_EQ(StoryVariables::current.trustPoint[1], 0);
  EXPECT_EQ(BackLogTexts().back(), "選択肢スキップ");
  EXPECT_FALSE(Restarter::CanSelectJump());
}

TEST_F(Restarts, AReplayStartsAtItsLabelAndCannotBeSaved) {
  // Both values must be set before Play, since loading the screen reads them. The label is found
  // despite the blanks around it, and the music tag above it still takes effect although the text
  // there is skipped.
  PlayRequest::isNormalPlay = false;
  PlayRequest::replayLabel = "*here";
  Play("[bgm file=bgm_02]\nno\n\n *here \n\nyes\n");
  AwaitText("yes");
  EXPECT_EQ(audio.GetBGMName(), "bgm_02");
  game.Key("r");
  EXPECT_EQ(sounds.back(), "sysse_error");
  EXPECT_EQ(PlayRequest::replayLabel, "");
}

TEST_F(Restarts, AFastForwardRecordsWhatNormalPlayShows) {
  const auto after = [](const char* text) { return FastForward(Script("s", text), 99).stage.picture; };
  StagePicture picture = after("[Ren 私服 正面 左]\n[Theo 私服 正面 右 back]\n[Ren 笑]\n[Noel voice=noel_01]\n");
  // "back" puts Theo behind Ren although he entered later. A change of expression keeps Ren's
  // position, and a voice tag alone brings no figure on stage. In the next case Theo takes the
  // middle from Ren, who leaves.
  EXPECT_THAT(picture.layerlist, ElementsAre("Theo", "Ren"));
  EXPECT_EQ(picture.characters["Ren"].x, -142);
  EXPECT_THAT(after("[Ren 私服 正面 中]\n[Theo 私服 正面 中]\n[Noel 私服 正面 左]\n[Noel 消]\n").layerlist,
              ElementsAre("Theo"));
  EXPECT_EQ(after("[ev file=cg_ren]\n[ev file=cg_ren hide]\n").loadcg, "");
  EXPECT_EQ(after("[bg file=a]\n[icon show file=heart xpos=3]\n[cutin file=cutin_key]\n[allimage delete]\n"),
            StagePicture{});
}

TEST_F(Restarts, GoingBackToATextInsideAMacroFindsThatText) {
  WriteScript("macro.txt", "[macro name=two]\n[textmode=1]\nfirst\n\nsecond\n\n[textmode=0]\n[endmacro]\n");
  Play("zero\n\n[two]\nafter\n");
  ReadUntil(game, "after");
  // Both macro texts come from the one script line [two], so the line alone cannot tell them
  // apart. Entry 2 is "second", and it must appear in the centre text, as the textmode tag before
  // "first" demands.
  main->restarter->LoadBackScene(2);
  const Text& centre = *main->interpreter->presenter->extratext;
  game.Until([&] { return TextWaits() && centre.text == "second"; });
  game.Key("r");
  Answer("Yes");
  ReadUntil(game, "after");
  game.Key("t");
  Answer("Yes");
  EXPECT_THAT(ReadScenario(game), ElementsAre("second", "after"));
}

TEST_F(Restarts, AFastForwardPastAChoiceEndsTheJumpRegisteredForIt) {
  const Script script("s", "@seljumpregister scenario=s label=*ask\n*ask\n[seladd text=a]\n[select]\n");
  FastForward(script, 2);
  EXPECT_EQ(StoryVariables::current.jump.selJumpLabel, "*ask");
  FastForward(script, 4);
  EXPECT_EQ(StoryVariables::current.jump.selJumpLabel, "");
}

TEST_F(Restarts, SnapshotsHaveARowForEveryTextAndChoice) {
  EXPECT_EQ(ConvertToSnapshots(Script("s", "[bgm file=x]\n")), "[]");
  const Script script(
      "s",
      "one\n\n[seladd text=a]\n[select]\n[orchard 夜]\n[Theo 私服 正面 右 笑]\n[lse file=se_rain channel=3]\ntwo\n");
  const Json rows = *Json::Parse(ConvertToSnapshots(script));
  ASSERT_EQ(rows.Items().size(), 3);
  EXPECT_EQ(rows[2][5].AsText(), R"(["chara2"])");
  // Line 4 lies before the tags, so only the right row can know of them.
  const StageRecord restored = FastForward(script, 4, rows.Dump()).stage;
  const StageRecord replayed = FastForward(script, 7).stage;
  EXPECT_EQ(restored.picture.characters.at("Theo"), replayed.picture.characters.at("Theo"));
  EXPECT_EQ(restored.picture.stagetime, "_c");
  EXPECT_EQ(restored.loadlsearray, replayed.loadlsearray);
  // A table that cannot be used must not change the result: the picture has to equal the one
  // replayed from the tags.
  for (const char* damaged : {"{", "[]", R"([0,0,["[]","[]","[]","[]","[]","[]","","","","","[]",""]])"}) {
    EXPECT_EQ(FastForward(script, 7, damaged).stage.picture, replayed.picture) << damaged;
  }

  ASSERT_TRUE(ScenarioConvert());
  EXPECT_TRUE(files::Exists(folders::Data() + "/tour_en_conv.txt"));
}

}  // namespace
}  // namespace orchard
