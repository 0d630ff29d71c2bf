/*
 * Checks what the interpreter makes of a script: its texts in order, sounds, variables, messages
 * in the log and the screen where play ends. A table of small scripts goes through one
 * parameterised test, in which `ReadScenario` plays to the end and returns what was seen. The
 * other tests look at what such a transcript cannot show, such as typing, fonts, files that change
 * during play, and the way through the movie, name and map screens. Requests for the next play are
 * static, so they are set before `Play` or `Reload`.
 */
#include <filesystem>

#include "core/play/read_flags.h"
#include "core/qarv_main_system.h"
#include "engine/base/frame_time.h"
#include "engine/storage/folders.h"
#include "play_test.h"
#include "scenario/movie/movie.h"
#include "ui/hand_over/return_points.h"

namespace orchard {
namespace {

using testing::ElementsAre;

struct Case {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  const char* script;
  // One string for each text, with the speaker in front as in "Ren: Hello,"; a choice is written
  // as "> " and the option picked.
  Transcript seen;
  // When null, the log is not looked at.
  const char* logged = nullptr;
  // Compared in every case, so leaving it empty demands that nothing was heard.
  std::vector<std::string> heard = {};
  // The finish record, when the script came as the route of a server scenario.
  const char* sent = nullptr;
};

// `PrintToStringParamName` names the tests by what this prints, so it must print the name alone.
void PrintTo(const Case& one, std::ostream* out) { *out << one.name; }

class SmallScript : public PlayTest, public testing::WithParamInterface<Case> {};

TEST_P(SmallScript, ShowsItsTextsAndEndsAtTheHub) {
  WriteScript("other.txt", "other\n");
  // "again" calls itself twice, so its expansion has no end unless the depth is limited. "away"
  // jumps to a label that stands in the calling script, not in the macro file.
  WriteScript("macro.txt",
              "[macro name=say]\nin macro\n[endmacro]\n[macro name=again]\n[again]\n[again]\n[endmacro]\n"
              "[macro name=away]\n[next target=*far]\n[endmacro]\n");
  // The names that `eval` looks up in the jumps of the table.
  PlayRequest::BoolDic = {{"on", true}, {"off", false}};
  const Case& one = GetParam();
  // The same kind of script can come in two ways: as the first route of a server scenario, or from
  // a file.
  if (one.sent) {
    QARVMainSystem::scenarioStart.emplace().scenarioID = "ren_1_1";
    QARVMainSystem::scenarioStart->route1ScenarioData = one.script;
    Reload();
  } else {
    Play(one.script);
  }
  // Picks the option at index 1, counted from 0, so "B b" is taken. Where there is a single
  // option, that one is taken.
  EXPECT_EQ(ReadScenario(game, Always(1)), one.seen);
  EXPECT_EQ(Destination(), "Story");
  EXPECT_TRUE(!one.logged || Logged(one.logged));
  EXPECT_EQ(Heard(), one.heard);
  if (one.sent) EXPECT_EQ(WriteRecord(QARVMainSystem::scenarioFinish_Post), one.sent);
}

// In "Jumps" the first three jumps are passed over, so "one" comes first; the one with
// `!(f.isDefaultName)` is taken because the player has a name of her own, Ada Finch.
// "ServerChoice" picks index 1 and its record says 2, as the record counts from 1.
// "UnclosedBracket" shows that a lone bracket stays text and that an invalid byte becomes U+FFFD.
// In "NumbersOutOfRange" the commands with impossible values must not keep "end" from being read;
// one of their messages is checked.
const Case kCases[] = {
    {"Speakers",
     "; note\n*top|title\n#x\n【Ren】\nHello,\n[主人公].\n\n【player_lastname】\nHi\n\nQuiet.\n",
     {"Ren: Hello,\nAda.", "Finch: Hi", "Quiet."}},
    {"Jumps",
     "[next target=*a eval=off]\n[next target=nostar]\n[next file=other.txt eval=on]\none\n\n[next target=*a eval=on]\n"
     "no\n\n*a|\ntwo\n\n[next target=*b eval=!(f.isDefaultName)]\nno\n\n*b\nthree\n\n[next storage=other.txt]\nno\n",
     {"one", "two", "three", "other"}},
    {"Choices",
     "[seladd text=\"A a\" target=*a]\n[seladd text=\"B b\" target=*b]\n[select]\n*a\nno\n\n*b\nyes\n\n"
     "[seladd text=\"only\"]\n[select]\non\n",
     {"> B b", "yes", "> only", "on"}},
    {"Macros", "[say]\nafter\n\n[away]\nno\n\n*far\nfar\n", {"in macro", "after", "far"}},
    {"CentreText", "[textmode=1]\ncentre\n\n[textmode=0]\nwindow\n", {"centre", "window"}},
    {"WaitsAndDate",
     "[datecutin month=13 day=-5 times=9]\n[enterlock][wait keyinput]\n[wait time=99999]\nend\n",
     {"end"}},
    {"UnclosedBracket", "a [b\n\nbad \xFF byte\n", {"a [b", "bad \uFFFD byte"}},
    {"Sounds",
     "[bgm file=bgm_01]\n[se file=se_bell channel=1]\n[lse file=se_rain channel=2]\n[Ren voice=ren_08]\nHello\n\n"
     "[bgm stop time=0]\n[lse stop channel=2]\n[se file=se_door]\n[x nextvoice=ren_03]\nBye\n",
     {"Hello", "Bye"},
     nullptr,
     {"bgm_01", "se_bell", "se_rain", "ren_08", "se_door", "ren_03"}},
    {"ServerChoice",
     "[bgm file=bgm_02]\none\n\n[seladd text=\"x\" target=*x]\n[seladd text=\"y\" "
     "target=*y]\n[select]\n*x\nX\n\n*y\nY\n",
     {"one", "> y", "Y"},
     nullptr,
     {"bgm_02"},
     R"({"scenarioID":"ren_1_1","choice":2,"route":1})"},
    {"ServerWithoutChoice", "plain\n", {"plain"}, nullptr, {}, R"({"scenarioID":"ren_1_1","choice":null,"route":1})"},
    {"MissingLabel", "one\n\n[next target=*gone]\nno\n", {"one"}, "rehearsal.txt:3: there is no label *gone"},
    {"MissingPicture", "one\n\n[ev file=gone]\n", {"one"}, "rehearsal.txt:3: "},
    {"MissingSound", "[se file=gone]\none\n", {"one"}, "rehearsal.txt:1: "},
    {"MissingFile", "[next file=gone]\nno\n", {}, "\"gone\" was not found"},
    {"ClimbingName", "[next file=../scenario/tour_en]\n", {}, "was not found"},
    {"SelfCallingMacro", "[again]\nend\n", {"end"}, "nested too deeply"},
    {"EmptyChoice", "[select]\nend\n", {"end"}, "rehearsal.txt:1: there is nothing to choose"},
    {"NumbersOutOfRange",
     "@varadd trust charaNo=99 value=1\n[lse file=se_birds channel=8]\n[cutin file=cutin_key layer=-1]\n"
     "[mapset selectNo=99]\n[font size=-4 linespacing=nan]\n[bg file=gone]\n[ev file=gone]\n[bgm file=gone "
     "waitloading]\n"
     "[begintrans]\n[endtrans universal rule=../x time=50]\n[clearvoice voice=gone]\nend\n",
     {"end"},
     "no trust for character 99"},
};

INSTANTIATE_TEST_SUITE_P(Table, SmallScript, testing::ValuesIn(kCases), testing::PrintToStringParamName());

using Interpreting = PlayTest;

TEST_F(Interpreting, TypesAtTheChosenSpeedAndAnAdvanceCompletesTheText) {
  Play("ab[cd]efghijklmnopqrstuvwxyz\n\nnext\n");
  const Text& label = *main->interpreter->presenter->maintext;
  game.Until([&] { return label.visibleCharacters == 2; });
  game.Wait(3);
  // Six characters reach just to the end of "ab[cd]", so brackets inside a line count as text and
  // not as a command.
  EXPECT_EQ(label.visibleCharacters, 6);
  game.Key("return");
  game.Wait(5);
  // -1 means that the whole text is visible. The first advance completes the typing and leaves the
  // text there; the next one moves on.
  EXPECT_EQ(label.visibleCharacters, -1);
  game.Wait(60);
  EXPECT_TRUE(Words().starts_with("ab"));
  game.Pad("Circle");
  AwaitText("next");
}

// The two commands before one text add up: the size comes from the first, while the colour of the
// second replaces the first's. The next text is back to size 34 and the standard colour.
TEST_F(Interpreting, AFontLastsForOneText) {
  Play("[font size=48 color=#FF0000FF]\n[font color=#00FF00FF]\nloud\n\nplain\n");
  const Text& label = *main->interpreter->presenter->maintext;
  ReadUntil(game, "loud");
  EXPECT_EQ(label.fontSize, 48);
  EXPECT_EQ(label.color, Color::Rgb(0x00FF00));
  // Changed between the texts, so the next one takes it up, as the opacity of its standard colour.
  ReaderSettings::messageTextTransparent = 0.5f;
  ReadUntil(game, "plain");
  EXPECT_EQ(label.fontSize, 34);
  EXPECT_EQ(label.color, Color::Rgb(0x003F69, 0.5f));
}

TEST_F(Interpreting, PlaysAndStopsSounds) {
  Play("[bgm_01]\n[lse file=se_birds channel=2]\n[Ren voice=ren_08]\n（one）\n\n[bgm stop time=0]\n[se stop]\ntwo\n");
  ReadUntil(game, "one");
  EXPECT_EQ(audio.GetBGMName(), "bgm_01");
  EXPECT_TRUE(audio.lseArray[2].IsPlaying());
  EXPECT_TRUE(audio.GetVoiceisPlay(0));
  EXPECT_EQ(PlayControls::talkobjname, "chara0");
  // The voice is playing, yet the lips stay still for this text in full-width brackets.
  EXPECT_FALSE(PlayControls::lipSync);
  // Waits until the voice has run out, so that the check after the tap can only be met by a
  // replay.
  game.Until([&] { return !audio.GetVoiceisPlay(0); });
  game.Tap("ReadingBar/Voice");
  EXPECT_TRUE(audio.GetVoiceisPlay(0));
  ReadUntil(game, "two");
  // `[se stop]` names no channel and must silence the loop on channel 2 too; the voice ends with
  // its text.
  EXPECT_FALSE(audio.GetBGMisPlaying() || audio.lseArray[2].IsPlaying() || audio.GetVoiceisPlay(0));
}

TEST_F(Interpreting, CommandsAndChoicesChangeVariablesAndFlags) {
  Play(
      "@varadd trust charaNo=2 value=3\n@varadd charaNo=2 value=50\n@scenariotitle label=T\n@replayflag label=*r\n"
      "@battleflag label=b\n[routechange value=4]\n[seladd text=\"x\" trustadd=9]\n"
      "[seladd text=\"y\" trustadd=2 trustno=2]\n[select]\nend\n");
  ReadUntil(game, "end", Always(1));
  // 3 from the first command and 2 from the option picked make 5. The command without `trust` adds
  // nothing, nor does the option not taken.
  EXPECT_EQ(StoryVariables::current.trustPoint[2], 5);
  EXPECT_EQ(StoryVariables::current.scenarioTitle, "T");
  EXPECT_EQ(StoryVariables::current.scenarioRoot, 4);
  EXPECT_TRUE(ReadFlags::IsSet(ReadFlags::AlreadyRead_Scenario, "*r"));
  EXPECT_TRUE(ReadFlags::IsSet(ReadFlags::AlreadyRead_Battle, "b"));
  // Entry 0, because the choice comes before the first text.
  EXPECT_EQ(PlayHistory::backlog[0].text, "　x\n→y");
}

TEST_F(Interpreting, TheDateShowsItsDigitsAndGoesByItself) {
  Play("[datecutin month=4 day=5 times=2]\nafter\n");
  game.UntilVisible("DateCutIn/Day1");
  const int64_t shownAt = frame::Count();
  // Day 5 is shown with two digits, 0 and 5.
  for (const auto& [name, sprite] :
       {std::pair{"Month", "month_4"}, {"Day10", "digit_0"}, {"Day1", "digit_5"}, {"Times", "time_2"}}) {
    EXPECT_EQ(game.Find(name).Get<Image>()->sprite->name, sprite);
  }
  game.Until([&] { return Words() == "after"; });
  EXPECT_NEAR(frame::Count() - shownAt, 305, 5);

  Play("[datecutin month=4 day=5 times=2]\nlong enough to be typed\n");
  game.UntilVisible("DateCutIn/Day1");
  game.Pad("Circle");
  game.Until([&] { return !Words().empty(); });
  // The press that cut the date short must not also complete the typing of the text after it.
  EXPECT_NE(main->interpreter->presenter->maintext->visibleCharacters, -1);
}

// The flag is set on a line that the jump to `*z` would pass over, so with `convert` on the jump
// is not followed. The choice and the map do not hold the run up either.
TEST_F(Interpreting, TheConvertSwitchRunsThroughEveryLine) {
  ReaderSettings::forceskip = true;
  Play("[seladd text=a]\n[select]\n[next target=*z]\n@replayflag label=passed\none\n\n*z\n[mapselect]\n");
  main->tags->convert = true;
  game.UntilScreen("Stopover");
  EXPECT_TRUE(ReadFlags::IsSet(ReadFlags::AlreadyRead_Scenario, "passed"));
}

TEST_F(Interpreting, PreLoadShelvesTheSharedBody) {
  // Compared with the count before, as the shelf may already hold other things.
  const int before = TemplateShelf().ChildCount();
  audio.Start(ADVManager::PreLoad());
  game.Wait(2);
  EXPECT_EQ(TemplateShelf().ChildCount(), before + 1);
}

TEST_F(Interpreting, AChangedMacroFileCountsAtOnce) {
  WriteScript("macro.txt", "[macro name=m]\nold\n[endmacro]\n");
  Play("[m]\n[m]\n");
  ReadUntil(game, "old");
  // Rewritten while "old" is on view: the first call keeps its text and the second already gives
  // the new one. The transcript begins with "old" because that text is still waiting.
  WriteScript("macro.txt", "[macro name=m]\nnew\n[endmacro]\n");
  EXPECT_THAT(ReadScenario(game), ElementsAre("old", "new"));
}

// A table long settled and then replaced by one of the same time, as two writes within a second leave it, is noticed
// by its size.
TEST_F(Interpreting, AnOldMacroFileIsReadAgainOnceItChanges) {
  const auto writeOld = [](std::string_view body) {
    WriteScript("macro.txt", fmt::format("[macro name=m]\n{}\n[endmacro]\n", body));
    const std::string path = folders::Data() + "/macro.txt";
    // An hour back, so that the time of the file gives no hint that it was just written.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
  };
  writeOld("old");
  Play("[m]\n[m]\n");
  ReadUntil(game, "old");
  // Five letters against three: "new" would leave the file as long as it was.
  writeOld("newer");
  EXPECT_THAT(ReadScenario(game), ElementsAre("old", "newer"));
}

TEST_F(Interpreting, EachKindOfPlayEndsWhereItBelongs) {
  const auto end = [&](const char* script) {
    Play(script);
    ReadScenario(game);
    return Destination();
  };
  // A normal play goes to `returnScene` if one is set; the end commands for replays and previews
  // change nothing about that.
  PlayRequest::returnScene = "MyPage";
  EXPECT_EQ(end("[replayend][peepend]\n"), "MyPage");
  EXPECT_EQ(ReturnSelectUI::returnUIName, "Title1");
  // Reads the flag and clears it, so that the later check speaks for the plays in between.
  EXPECT_TRUE(std::exchange(Stopover::scenarioEnded, false));
  EXPECT_EQ(end("[route_select]\n"), "RouteSelect");

  PlayRequest::isPeep = true;
  PlayRequest::returnScene = "Album";
  EXPECT_EQ(end("[peepend]\nno\n"), "Album");
  // Set again before each replay, because the end of a play puts the request back to normal. The
  // last empty script proves it by ending at "Story".
  PlayRequest::isNormalPlay = false;
  EXPECT_EQ(end("[stillreplayend]\n[replayend]\nno\n"), "SceneReplayRoom");
  PlayRequest::isNormalPlay = false;
  PlayRequest::isStillRePlay = true;
  EXPECT_EQ(end(""), "CGmode");
  EXPECT_FALSE(Stopover::scenarioEnded);
  EXPECT_EQ(end(""), "Story");

  PlayRequest::scenarioText = "preview\n";
  // The flag and the screen are spelt differently in the second pair, so both are given.
  for (const auto& [flag, screen] :
       {std::pair{"StoryManager", "StoryManager"}, {"EventRoot_Scenario_Manager", "EventRoute_Scenario_Manager"}}) {
    PlayRequest::BoolDic = {{flag, true}};
    PlayRequest::scenario = "Tmp_Scenario";
    Reload();
    EXPECT_THAT(ReadScenario(game), ElementsAre("preview"));
    EXPECT_EQ(Destination(), screen);
  }
  PlayRequest::BoolDic = {{"ScriptWork", true}};
  EXPECT_EQ(end(""), "ScriptWorkTitle");
}

TEST_F(Interpreting, GoesOnAfterTheMovieAndAfterANameEntryOnTheLastLine) {
  Play("one\n\n[movie file=opening]\ntwo\n\n[name_edit]");
  EXPECT_THAT(ReadScenario(game), ElementsAre("one"));
  EXPECT_EQ(Destination(), "Movie");
  // The movie screen must not leave by itself in this time; the return key then ends it, and
  // reading goes on at "two" without a reload.
  game.Wait(200);
  EXPECT_EQ(Destination(), "Movie");
  game.Key("return");
  EXPECT_THAT(ReadScenario(game), ElementsAre("two"));
  EXPECT_EQ(Destination(), "ChangeName");
  // The name entry was the last line, so going on after it shows nothing and ends the play. The
  // place is then used up, and the next start begins at "one".
  Reload();
  EXPECT_THAT(ReadScenario(game), ElementsAre());
  Reload();
  EXPECT_THAT(ReadUntil(game, "one"), ElementsAre("one"));
}

TEST_F(Interpreting, AfterItsFilmTheMovieScreenWaitsASecondThatOnlyAPermittedCrossCuts) {
  // Sets the static movie fields afresh, as they are back at their defaults after a showing. The
  // return key is for the film, Cross for the wait after it.
  const auto watch = [&](bool canskip) {
    Movie::nextscene = "Stopover";
    Movie::canskip = canskip;
    Tokuten::SetMoviePlayerMode();
    screens::Load("Movie");
    game.Wait(5);
    game.Key("return");
    game.Wait(5);
    game.Pad("Cross");
    game.Wait(5);
    return screens::ActiveName();
  };
  EXPECT_EQ(watch(true), "Stopover");
  EXPECT_EQ(watch(false), "Movie");
  game.Wait(60);
  EXPECT_EQ(screens::ActiveName(), "Stopover");
  EXPECT_TRUE(Movie::canskip);
  EXPECT_EQ(Movie::moviePlayerMode, 0);
  EXPECT_TRUE(ReadFlags::IsSet(ReadFlags::AlreadyRead_Movie, "_jux_op"));
}

// The first `mapset` names no point and gets point 0, the second takes point 2, so point 1 stays
// hidden. No a.txt is written, so a wrong pick would not show "at b".
TEST_F(Interpreting, TheMapLeadsToThePickedScript) {
  WriteScript("b.txt", "at b\n");
  Play(
      "[mapinit mapNo=0]\n[mapset storage=a.txt charaIcon=77]\n[mapset selectNo=2 storage=b.txt "
      "supIcon=TRUE]\n[mapselect]\n");
  game.UntilScreen("Map");
  EXPECT_FALSE(game.Sees("Point1") || game.Sees("Point0/SupIcon"));
  EXPECT_TRUE(game.Sees("Point2/SupIcon"));
  game.Tap("Point0");
  // Picking a point hides the other one. Cross takes the pick back, and the pad then picks point
  // 2.
  EXPECT_FALSE(game.Sees("Point2"));
  game.Pad("Cross");
  game.Pad("Dleft");
  game.Pad("Circle");
  EXPECT_FALSE(game.Sees("Point0"));
  game.Tap("Go");
  EXPECT_THAT(ReadScenario(game), ElementsAre("at b"));

  // A map without any points can still be left, and play then ends at "Story".
  Play("[mapinit mapNo=7]\n[mapselect]\n");
  game.UntilScreen("Map");
  game.Tap("Leave");
  EXPECT_EQ(Destination(), "Story");
}

}  // namespace
}  // namespace orchard
