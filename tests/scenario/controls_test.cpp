/*
 * Plays short scripts written in the tests and works the reader by keys, pad, taps and drags, then
 * checks the text on view, the controls and the screen that play leads to. `Play` starts a script,
 * `AwaitText` and `ReadUntil` bring it to a known text, and `Reload` starts it again with what was
 * read so far still known. Reader settings, play controls and history are static state, which
 * tests set and read directly. A longer wait before a check usually proves that nothing more
 * happens.
 */
#include "core/config.h"
#include "drive/view.h"
#include "engine/base/frame_time.h"
#include "engine/input/input.h"
#include "engine/toolkit/focus.h"
#include "play_test.h"
#include "scenario/back_log/back_log.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

using Controls = PlayTest;

// A blank line ends a text, so `Numbered(2)` gives "text 1\n\ntext 2\n\n", two separate texts. A
// count below 1 gives an empty script.
std::string Numbered(int count) {
  std::string script;
  for (int number = 1; number <= count; ++number) script += "text " + std::to_string(number) + "\n\n";
  return script;
}

// The first play reads texts 1 to 3, so after the reload skipping runs through those and halts at
// text 4. With `forceskip` it runs on to the end of the script.
TEST_F(Controls, SkipStopsAtUnreadTextUnlessForced) {
  Play(Numbered(6));
  ReadUntil(game, "text 3");
  Reload();
  AwaitText("text 1");
  game.Tap("ReadingBar/Skip");
  AwaitText("text 4");
  // Long enough for skipping to move on if it had not really stopped.
  game.Wait(120);
  EXPECT_EQ(Words(), "text 4");
  EXPECT_FALSE(game.Sees("AutoSkip"));

  ReaderSettings::forceskip = true;
  game.Key("space");
  game.UntilScreen("Stopover");
}

// The first play takes choice 0 and jumps over the B texts to Z. In the second, skipping leaves B1
// but must halt at B2, even though Z further down has been read: a record of the furthest place
// reached would not be enough.
TEST_F(Controls, AnUnseenBranchDoesNotCountAsRead) {
  Play(
      "[seladd text=\"a\" target=*a]\n[seladd text=\"b\" target=*b]\n[select]\n*a\nA\n\n[next target=*z]\n"
      "*b\nB1\n\nB2\n\n*z\nZ\n");
  ReadScenario(game, Always(0));
  Reload();
  ReadUntil(game, "B1", Always(1));
  game.Key("space");
  game.Wait(120);
  EXPECT_EQ(Words(), "B2");
}

// Forty texts leave plenty of script to run through while the key is down.
TEST_F(Controls, HoldingTheAdvanceSkipsUnreadText) {
  Play(Numbered(40));
  AwaitText("text 1");
  // Reports the key as down and leaves it so; the release is reported separately below.
  input::report::Key("return", true);
  game.Until([&] { return Words() == "text 10"; });
  EXPECT_TRUE(game.Sees("AutoSkip"));
  input::report::Key("return", false);
  game.Wait(120);
  EXPECT_FALSE(PlayControls::skip);
}

TEST_F(Controls, AutoWaitsForItsTimeAndForTheVoice) {
  Play("one\n\n[Ren voice=ren_08]\n2\n\nthree\n\nfour\n");
  AwaitText("one");
  game.Key("5");
  const int64_t start = frame::Count();
  game.Until([&] { return Words() == "2"; });
  // Counted from the key press, which comes while "one" is already on view.
  EXPECT_NEAR(frame::Count() - start, 122, 6);
  ReaderSettings::autoSpeed = 1;
  game.Wait(30);
  // Text "2" has had its time to be read, but its voice is still playing and must hold auto back.
  EXPECT_TRUE(Words() == "2" && audio.GetVoiceisPlay(0));
  game.Until([&] { return Words() == "three"; });
  // A second press of the same key turns auto off, so "three" must still be there after a long
  // wait.
  game.Key("5");
  game.Wait(200);
  EXPECT_EQ(Words(), "three");
}

// The script reaches its end with no input that counts. The second play shows that the lock is
// gone with the first: the same key advances again.
TEST_F(Controls, ForcedAutoIgnoresThePlayerAndEndsWithItsPlay) {
  Play("[autoon]\none\n\ntwo\n");
  AwaitText("one");
  game.Key("return");
  game.TapAt({360, 480});
  EXPECT_EQ(Words(), "one");
  game.UntilScreen("Stopover");
  Play("free\n\nagain\n");
  AwaitText("free");
  game.Key("return");
  game.Wait(10);
  EXPECT_EQ(Words(), "again");
}

// One press may do one thing. It ends the key wait, and the text that follows must still be typing
// shortly after; had the press also counted as an advance, the text would be complete. The text is
// long so that it cannot finish by itself in that time.
TEST_F(Controls, AKeyWaitTakesKeysAndUsesUpTheAdvance) {
  Play("[wait keyinput]\na long enough text\n");
  game.Wait(120);
  EXPECT_EQ(Words(), "");
  game.Pad("Circle");
  game.Wait(4);
  EXPECT_TRUE(Words() == "a long enough text" && !TextWaits());
}

TEST_F(Controls, TheAdvanceKeyCutsATimedWaitShortAsATapDoes) {
  Play("[wait time=99999]\nend\n");
  game.Wait(30);
  EXPECT_EQ(Words(), "");
  game.Pad("Circle");
  game.Wait(3);
  EXPECT_TRUE(Words() == "end" && TextWaits());
}

// The save key is pressed in the middle of skipping, so its dialog is not there at once; `Answer`
// meets it later. Skipping is then off and the quick save points at block 1.
TEST_F(Controls, AnActionWhileSkippingWaitsForTheNextText) {
  ReaderSettings::forceskip = true;
  ReaderSettings::skipSpeed = 0;
  Play(Numbered(9));
  AwaitText("text 1");
  game.Key("space");
  game.Key("r");
  EXPECT_FALSE(game.Sees("Dialog/Yes"));
  Answer("Yes");
  EXPECT_FALSE(PlayControls::skip);
  EXPECT_EQ(PlayHistory::quick->place.block, 1);
}

// Puts the window away by its button and the choices by a key, and brings both back before going
// on.
TEST_F(Controls, TheWindowAndTheChoicesCanBePutAway) {
  Play("one\n\n[seladd text=a]\n[seladd text=\"b\"]\n[select]\ntwo\n");
  AwaitText("one");
  game.Tap("TextBOX_OFF");
  game.UntilGone("MainText");
  game.Tap("TextBOX_ON");
  game.UntilText("one");
  ReadUntil(game, "b");
  game.Wait(20);
  // The key works as a switch: the first press hides the choices, the second shows them again so
  // that "down" and "return" can pick b.
  game.Key("b");
  EXPECT_FALSE(game.Sees("SelectButton0"));
  game.Key("b");
  game.Key("down");
  game.Key("return");
  AwaitText("two");
  // Entry 0 is "one" and entry 1 the choice, with every option listed. An arrow marks the one
  // picked and a full-width space keeps the others in line.
  EXPECT_EQ(PlayHistory::backlog[1].text, "　a\n→b");
  // Changed after the choice was stored, so the heading must be worked out when the log is opened.
  Config::languageType = Config::kGerman;
  game.Tap("ReadingBar/Log");
  EXPECT_EQ(game.TextOf("Log1/BackName"), "Deine Wahl");
}

TEST_F(Controls, CentredTextKeepsTheReadingToolsWithinReachOfATouch) {
  Play("[textmode=1]\n[Ren voice=ren_01]\ncentre\n\n[textmode=0]\nwindow\n");
  game.UntilText("centre");
  game.Wait(20);
  const auto voices = [&] { return std::ranges::count(Heard(), "ren_01"); };
  // The voice has been heard already when its text came up, so the replay is measured against this
  // count.
  const auto heard = voices();
  game.Tap("CentredBar/Voice");
  game.Wait(2);
  EXPECT_EQ(voices(), heard + 1);
  game.Tap("CentredBar/Log");
  EXPECT_TRUE(main->backlogui->IsShown());
  // Closes the log, which would otherwise cover the bar.
  game.Pad("Cross");
  game.Tap("CentredBar/Auto");
  EXPECT_TRUE(PlayControls::auto_);
  game.Tap("CentredBar/Auto");
  game.Tap("CentredBar/Skip");
  EXPECT_EQ(sounds.back(), "sysse_change");
  AwaitText("window");
  game.Wait(20);
  // The two bars take turns: back in window mode the centred one is gone and the reading bar can
  // be tapped.
  EXPECT_FALSE(game.Sees("CentredBar/Log"));
  EXPECT_TRUE(game.CanTap("ReadingBar/Log"));
}

TEST_F(Controls, TheWindowSlidesInAndOutAndJumpsWhileSkipping) {
  Play("[wait keyinput]\n");
  MessageWindow& window = *main->tags->messagescript;
  // A reference to the live value, so the checks below see the slide as it proceeds.
  const float& alpha = window.Owner().Get<GroupAlpha>()->alpha;
  window.MessageShow();
  game.Wait(8);
  // `show` turns true at the start of the slide and `active` only at its end; in between the
  // buttons cannot be tapped.
  EXPECT_TRUE(MessageWindow::show && !MessageWindow::active && alpha > 0 && alpha < 1 &&
              !game.CanTap("ReadingBar/Log"));
  game.Wait(8);
  EXPECT_TRUE(MessageWindow::active && window.Owner().position == window.showendpos && game.CanTap("ReadingBar/Log"));
  window.MessageHide();
  game.Wait(9);
  // The fade is over before the slide is, so the window is invisible but not yet in its final
  // place.
  EXPECT_TRUE(alpha == 0 && window.Owner().position != window.hideendpos);
  // Skipping does away with the slide: a single wait is enough for the window to be active.
  PlayControls::skip = true;
  window.MessageShow();
  game.Wait();
  EXPECT_TRUE(MessageWindow::active);
}

// Scripts are played under the name rehearsal.txt, so the second one jumps to its own start as the
// first does to its label. Neither reaches a text, and the game must still take a tap between the
// rounds.
TEST_F(Controls, AScriptThatLoopsWithoutATextCanBeLeft) {
  for (const char* script : {"*a\n[next target=*a]\n", "[next file=rehearsal.txt]\n"}) {
    Play(script);
    game.Tap("SkipToEnd");
    EXPECT_EQ(Destination(), "Story");
  }
}

// Circle also advances the text, so both presses have to go to the focused button instead; "one"
// is still there at the end.
TEST_F(Controls, ThePadReachesTheTrayWithoutAdvancing) {
  Play("one\n\ntwo\n");
  AwaitText("one");
  game.Wait(20);
  for (const char* button : {"Dup", "Dup", "Dright", "Circle", "Ddown", "Ddown", "Ddown", "Circle"}) game.Pad(button);
  EXPECT_TRUE(ADVManager::IsMuted());
  game.Tap("More");
  game.Tap("Tray/Guide");
  game.UntilText("Hold to skip");
  game.Key("return");
  game.Wait(15);
  game.Pad("Cross");
  game.UntilGone("KihonSousaView");
  game.Wait(5);
  EXPECT_TRUE(Words() == "one" && MessageWindow::show);
  // Reading on to the end of the play lifts the mute.
  ReadScenario(game);
  EXPECT_FALSE(ADVManager::IsMuted());
}

// Each pair holds a word that the F12 row must contain in that language. If there were no such
// row, `rewind` would stay empty and the check would fail.
TEST_F(Controls, TheGuideSaysInEveryLanguageThatTheRewindIsTheLogs) {
  const std::pair<int, const char*> kLogs[] = {{Config::kJapanese, "ログ"},
                                               {Config::kEnglish, "log"},
                                               {Config::kGerman, "Verlauf"},
                                               {Config::kFrench, "historique"}};
  Play("one\n\ntwo\n");
  AwaitText("one");
  for (const auto& [language, log] : kLogs) {
    // Set while the guide is closed; it is opened afresh for each language.
    Config::SetLanguageType(language);
    game.Tap("More");
    game.Tap("Tray/Guide");
    game.UntilVisible("KihonSousaView");
    std::string rewind;
    for (const Object* row : view::Named("KihonSousaView/Row")) {
      if (view::TextOf(*row->Find("Key")) == "F12") rewind = view::TextOf(*row->Find("Action"));
    }
    EXPECT_THAT(rewind, testing::HasSubstr(log)) << language;
    EXPECT_THAT(view::TextFaults(), testing::IsEmpty()) << language;
    game.Tap("KihonSousaView/Close");
    game.UntilGone("KihonSousaView");
  }
}

TEST_F(Controls, AChoiceShowsItsFocusToAPadAndLetsItVisitTheTopBar) {
  Play("one\n\n[seladd text=\"a\"]\n[seladd text=\"b\"]\n[select]\ntwo\n");
  AwaitText("one");
  game.Pad("Circle");
  game.UntilText("b");
  game.Wait(20);
  // Compares addresses, so the focus must be on this very object, and it must be shown.
  const auto focusIsOn = [&](const char* name) { return focus::IsVisible() && focus::Current() == &game.Find(name); };
  EXPECT_TRUE(focusIsOn("SelectButton0"));
  for (const char* button : {"Dup", "Dright", "Dright"}) game.Pad(button);
  EXPECT_TRUE(focusIsOn("TopBar/Menu"));
  // Cross brings the focus back from the top bar to the choice without picking anything.
  game.Pad("Cross");
  EXPECT_TRUE(focusIsOn("SelectButton0"));
  game.Pad("Circle");
  AwaitText("two");
}

TEST_F(Controls, AButtonKeepsTheAdvanceOnlyWhileItIsSeenToHaveTheFocus) {
  Play("one\n\ntwo\n\n[textmode=1]\ncentre\n\n[textmode=0]\nfour\n");
  AwaitText("one");
  game.Wait(20);
  // Pressed in one place and released in another, so no button is tapped. The return key after it
  // must still advance the text.
  game.Drag({120, 60}, {360, 480});
  game.Key("return");
  AwaitText("two");
  // Now the focus is made visible on a button. Auto leads on to the centred text, where that
  // button is out of sight and must no longer take the return key.
  game.Key("up");
  game.Key("5");
  // `Words()` is empty while the text is centred, so this waits for the centred one.
  AwaitText("");
  game.Key("5");
  game.Key("return");
  AwaitText("four");
}

// Jumps to the next stop in the script, not simply to its end. From "one" that is the second name
// entry; from "two" nothing is left, so play ends at "Story". A preview goes to its `returnScene`
// and a replay to "SceneReplayRoom".
TEST_F(Controls, SkipToEndStopsAtTheNameEntryOrPreviewEndAheadAndLeavesAReplayAsItsEndDoes) {
  WriteScript("macro.txt", "[macro name=m]\n[wait time=1]\n[endmacro]\n");
  Play("[name_edit]\n[m]\none\n\nno\n\n[name_edit]\ntwo\n\nno\n");
  game.UntilScreen("Stopover");
  Reload();
  AwaitText("one");
  game.Tap("SkipToEnd");
  EXPECT_EQ(Destination(), "ChangeName");
  Reload();
  AwaitText("two");
  game.Tap("SkipToEnd");
  EXPECT_EQ(Destination(), "Story");

  PlayRequest::isPeep = true;
  PlayRequest::returnScene = "Album";
  Play("one\n\n[peepend]\nno\n");
  AwaitText("one");
  game.Tap("SkipToEnd");
  EXPECT_EQ(Destination(), "Album");
  // Reset by hand, so that the last part is a replay and not a preview.
  PlayRequest::isPeep = false;

  PlayRequest::isNormalPlay = false;
  Play("one\n");
  AwaitText("one");
  game.Tap("SkipToEnd");
  EXPECT_EQ(Destination(), "SceneReplayRoom");
}

// Three cards are on view, so with eight texts the top one shows text 6 and the focus starts on
// the newest, at the bottom.
TEST_F(Controls, TheBackLogScrollsByPadAndDragAndReplaysVoices) {
  Play("[Ren voice=ren_08]\n" + Numbered(8));
  ReadUntil(game, "text 8");
  game.Tap("ReadingBar/Log");
  const auto top = [&] { return game.TextOf("Log0/BackMessage"); };
  EXPECT_EQ(top(), "text 6");
  EXPECT_EQ(focus::Current()->name, "Log2");
  // Two presses take the focus from `Log2` up to `Log0`; the third scrolls by one, from 6 to 5.
  // Left then turns a whole page of three, from 5 to 2.
  for (int press = 0; press < 3; ++press) game.Pad("Dup");
  EXPECT_EQ(top(), "text 5");
  game.Pad("Dleft");
  EXPECT_EQ(top(), "text 2");
  game.Tap("Slider/Knob");
  EXPECT_EQ(focus::Current(), &game.Find("Log1"));
  game.Drag({300, 400}, {300, 900});
  EXPECT_EQ(top(), "text 1");
  game.Key("space");
  // Text 1 carries the voice, so tapping its card plays it again.
  game.Tap("Log0/BackMessage");
  EXPECT_TRUE(audio.GetVoiceisPlay(0));
  game.Key("b");
  game.Wait(30);
  EXPECT_TRUE(!game.Sees("Log0") && game.Sees("MainText") && Words() == "text 8");
}

// With fewer entries than cards the last card stays hidden, and the newest entry is on the second.
TEST_F(Controls, TheBackLogEndsWithItsNewestEntry) {
  Play(Numbered(2));
  ReadUntil(game, "text 2");
  game.Tap("ReadingBar/Log");
  EXPECT_EQ(game.TextOf("Log1/BackMessage"), "text 2");
  EXPECT_EQ(focus::Current()->name, "Log1");
  EXPECT_TRUE(game.Sees("Log0") && game.Sees("Log1"));
  EXPECT_FALSE(game.Sees("Log2"));
}

TEST_F(Controls, WhatTheMessageWindowHoldsAlsoFitsItsBackLogCard) {
  // As many lines as the window holds.
  const std::string lines =
      "Eins zwei drei.\nVier fünf.\nSechs sieben.\nAcht neun.\nZehn elf.\nZwölf.\nDreizehn vierzehn.";
  const std::string german =
      "Im Obstgarten pflückte Ren den ersten Apfel des Jahres, legte ihn auf die Hand und betrachtete ihn lange "
      "schweigend, während der Wind die Zweige bewegte und Blütenblätter auf den Weg fielen, bis er sich umdrehte.";
  const std::string japanese =
      "春の果樹園で、レンは一年で最初の林檎を摘んだ。それを手のひらにのせて、しばらく黙って眺めていた。風が枝を揺らし、"
      "花びらが舞い落ちる。やがて彼はこちらを振り向き、少し照れたように笑った。";
  Play("【Ren】\n" + lines + "\n\n【Ren】\n" + german + "\n\n【Ren】\n" + japanese + "\n\n" + lines + "\n\nend\n");
  for (const std::string& text : {lines, german, japanese, lines}) {
    AwaitText(text);
    EXPECT_THAT(view::TextFaults(true), testing::IsEmpty()) << "the window holds " << text;
    game.Tap("TapButton");
  }
  AwaitText("end");
  game.Tap("ReadingBar/Log");
  // Five entries put the third at the top. Two presses move the focus to the top card and two more
  // scroll to the first entry; right then goes back to the newest.
  for (int press = 0; press < 4; ++press) game.Pad("Dup");
  EXPECT_EQ(game.TextOf("Log0/BackMessage"), lines);
  EXPECT_THAT(view::TextFaults(true), testing::IsEmpty());
  game.Pad("Dright");
  EXPECT_EQ(game.TextOf("Log2/BackMessage"), "end");
  EXPECT_THAT(view::TextFaults(true), testing::IsEmpty());
}

// 998 entries and four texts make 1002, so the two oldest go to keep the limit of 1000.
// `initbacklog` empties the log at the next start, leaving just the text then on view.
TEST_F(Controls, TheBackLogDropsItsOldestTexts) {
  PlayHistory::backlog.resize(998);
  Play(Numbered(4));
  ReadUntil(game, "text 4");
  EXPECT_EQ(PlayHistory::backlog.size(), 1000);
  PlayRequest::initbacklog = true;
  Reload();
  AwaitText("text 1");
  EXPECT_EQ(PlayHistory::backlog.size(), 1);
}

TEST_F(Controls, TheBackLogListShowsEveryEntryAndStartsAtTheNewest) {
  PlayHistory::backlog = {{.text = "old", .voice = {"ren_08.wav"}, .place = {.line = 0}},
                          {.text = "new", .place = {.line = 2}}};
  Object& list = screen.AddChild("List");
  // Kept inactive until its root, scrollbar and row template are set, so that the log does not
  // start without them.
  list.SetActive(false);
  list.Add<GroupAlpha>();
  auto& log = list.Add<BackLog>();
  log.root = kit::Column(list, "Rows", at::Fill());
  log.scrollbar = kit::VerticalBar(list, "Bar", at::MiddleRight(0, 20, 400));
  log.rowTemplate = [](Object& parent, std::string name) -> Object& {
    Object& row = parent.AddChild(name, at::Top(0, 100));
    // The names of these children matter: the log finds its places for the speaker, the text and
    // the voice button by them.
    for (const char* label : {"name", "text"}) kit::Label(row, label, "", at::Fill());
    kit::IconButton(row, "voice", "volume_up", nullptr);
    return row;
  };
  PlayControls::auto_ = true;
  list.SetActive(true);
  game.Tap("Node0/voice");
  // Playing a voice from the list turns auto off. The second entry has no voice, so its button
  // must not be seen.
  EXPECT_TRUE(audio.GetVoiceisPlay(0) && !PlayControls::auto_ && !game.Sees("Node1/voice"));
  EXPECT_EQ(game.TextOf("Node1/text"), "new");
  EXPECT_EQ(log.scrollbar->Value(), 0);
}

}  // namespace
}  // namespace orchard
