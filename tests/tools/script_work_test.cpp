/*
 * Plays scripts from the screen for trying them out, both files in a local folder and scenarios
 * that the server starts, and checks that plays come back to that screen. WriteScripts lays out
 * the local folder, the drop-down picks a script, and Decide plays it whole while Jump plays it
 * from the typed line. ReadScenario reads a play to its end and gives its texts, after which
 * UntilScreen waits for the way back. Troubles met in a play are then read from the Failure line.
 */
#include "core/play/play_request.h"
#include "core/play/read_flags.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "drive/reader.h"
#include "engine/base/log.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "tools_test.h"

#include <filesystem>

namespace orchard::tools {
namespace {

class ScriptWork : public ToolsTest {
 protected:
  // The development folders lie beside the content, so the content is given a place of this test's own.
  void WriteScripts() {
    // The link lets the game keep its real content while the folder beside it becomes
    // home/ExternalResources.
    std::filesystem::create_directory_symlink(folders::Content(), home / "content");
    folders::SetContent(home / "content");
    files::Write(home / "ExternalResources/scenario/a.txt", "Alpha.\n");
    // Not a .txt file, so the drop-down must leave it out.
    files::Write(home / "ExternalResources/scenario/notes.md", "");
    files::Write(home / "ExternalResources/scenario/sub/b.txt", "One.\n\nTwo.\n\nThree.\n");
  }
};

TEST_F(ScriptWork, ALocalScriptPlaysWholeOrFromALineAndComesBack) {
  WriteScripts();
  TapEach({"ScriptWorkTitle", "Local"});
  EXPECT_THAT(game.Find("Dropdown").Get<DropDown>()->options, ElementsAre("a.txt", "b.txt"));
  // The keys are the script names without folder or ending, numbered in the drop-down's order.
  EXPECT_EQ(ReadFlags::ScenarioID, (ReadFlags::Table{{"a", 0}, {"b", 1}}));
  game.Tap("Decide");
  EXPECT_THAT(ReadScenario(game), ElementsAre("Alpha."));
  game.UntilScreen("ScriptWorkTitle");

  EXPECT_TRUE(game.Sees("LocalLayer/Dropdown")) << "the tab is kept";
  EXPECT_EQ(game.TextOf("LocalLayer/Note"),
            "Plays the .txt files in " + folders::ExternalResources() + "/scenario and its subfolders.");
  Choose("Dropdown", 1);
  Fill("Line", "3");
  game.Tap("Jump");
  EXPECT_THAT(ReadScenario(game), ElementsAre("Two.", "Three.")) << "lines count from 1";
}

TEST_F(ScriptWork, AMissingBackgroundAndATagThatNothingReadsAreToldAtTheFoot) {
  WriteScripts();
  // The tags before “Fine.” all have something that reads them, and their background exists, so
  // none of them may be told. The missing background and [sparkle] after it must be.
  files::Write(home / "ExternalResources/scenario/c.txt",
               "[bg file=bg_orchard]\n[orchard 夜]\n[Ren 私服 正面 中 笑]\n[textmode=0][messageon]\n[wait time=100]\n"
               "[font size=44]\n[se stop time=200]\n[x nextvoice=kaspar_08]\n[flash]\nFine.\n\n[bg "
               "file=bg_nowhere]\n[sparkle time=3]\nGone.\n\n");
  TapEach({"ScriptWorkTitle", "Local"});
  const auto& options = game.Find("Dropdown").Get<DropDown>()->options;
  Choose("Dropdown", static_cast<int>(std::ranges::find(options, "c.txt") - options.begin()));
  game.Tap("Decide");
  EXPECT_THAT(ReadScenario(game), ElementsAre("Fine.", "Gone."));
  game.UntilScreen("ScriptWorkTitle");
  EXPECT_EQ(game.TextOf("Failure"),
            "In the play: There is no background “bg_nowhere”. Nothing reads the tag [sparkle time=3], so it was "
            "skipped.");
}

TEST_F(ScriptWork, APlayFromALineTellsOnlyWhatThoseLinesMet) {
  WriteScripts();
  files::Write(home / "ExternalResources/scenario/c.txt",
               "[bg file=bg_orchard]\nFine.\n\n[wait time=10]\n[bg file=bg_not_there_at_all]\nGone.\n\n[wait "
               "time=10]\n[sparkle time=3]\nLater.\n\n");
  std::vector<std::string> logged;
  // The listener writes to a local vector, so it has to be taken off before the test ends. Each
  // line is copied, as a string_view does not own its text.
  log::SetListener([&](log::Level, std::string_view line) { logged.emplace_back(line); });
  TapEach({"ScriptWorkTitle", "Local"});
  const auto& options = game.Find("Dropdown").Get<DropDown>()->options;
  Choose("Dropdown", static_cast<int>(std::ranges::find(options, "c.txt") - options.begin()));
  Fill("Line", "9");
  game.Tap("Jump");
  EXPECT_THAT(ReadScenario(game), ElementsAre("Later."));
  game.UntilScreen("ScriptWorkTitle");
  log::SetListener({});
  EXPECT_EQ(game.TextOf("Failure"), "In the play: Nothing reads the tag [sparkle time=3], so it was skipped.")
      << "the background of line 5 was carried over, not played";
  EXPECT_THAT(logged, testing::Contains("c.txt:9: There is no background \"bg_not_there_at_all\""));
  EXPECT_EQ(ValueOf("Line"), "9") << "kept for the next play";
}

TEST_F(ScriptWork, ALineThatTheScriptLacksIsRefusedAtTheFoot) {
  WriteScripts();
  TapEach({"ScriptWorkTitle", "Local"});
  Choose("Dropdown", 1);
  // A fraction, a negative number, one below and one above the range 1 to 5, a full-width digit,
  // and a comma.
  for (const char* typed : {"2.5", "-1", "0", "6", "３", "3,0"}) {
    Fill("Line", typed);
    game.Tap("Jump");
    game.Settle();
    EXPECT_EQ(screens::ActiveName(), "ScriptWorkTitle") << typed;
    EXPECT_EQ(game.TextOf("Failure"),
              fmt::format("There is no line “{}” in b.txt: type a whole number from 1 to 5.", typed));
  }
  Fill("Line", "");
  game.Tap("Jump");
  EXPECT_EQ(game.TextOf("Failure"), "Type the line to play b.txt from: a whole number from 1 to 5.");
  // The line break after “Three.” does not open a sixth line.
  Fill("Line", "5");
  game.Tap("Jump");
  EXPECT_THAT(ReadScenario(game), ElementsAre("Three.")) << "the last line";
  game.UntilScreen("ScriptWorkTitle");
  // Decide ignores the typed line: with 3 in the field the play still begins at “One.”.
  Fill("Line", "3");
  game.Tap("Decide");
  EXPECT_THAT(ReadScenario(game), ElementsAre("One.", "Two.", "Three."));
  game.UntilScreen("ScriptWorkTitle");
  EXPECT_EQ(ValueOf("Line"), "3") << "kept after a whole play too, as the script is";
}

TEST_F(ScriptWork, TheGamesOwnScriptsPlayWithNothingToTell) {
  WriteScripts();
  const std::string built = folders::Content() + "/resources/scenario/";
  const std::vector<std::string> scripts = {"ren_1_1_ja.txt", "julian_1_1_en.txt", "kaspar_happy_de.txt",
                                            "noel_normal_fr.txt"};
  // The star needs a filled optional, so these four scripts must exist in the content folder.
  for (const std::string& script : scripts)
    files::Write(home / ("ExternalResources/scenario/" + script), *files::Read(built + script));
  TapEach({"ScriptWorkTitle", "Local"});
  for (const std::string& script : scripts) {
    // Fetched anew for each script, because a play leaves the screen and comes back to it.
    const auto& options = game.Find("Dropdown").Get<DropDown>()->options;
    game.Find("Dropdown")
        .Get<DropDown>()
        ->SetIndex(static_cast<int>(std::ranges::find(options, script) - options.begin()));
    game.Tap("Decide");
    EXPECT_GT(ReadScenario(game).size(), 5) << script;
    game.UntilScreen("ScriptWorkTitle");
    EXPECT_FALSE(game.TextOf("Failure").starts_with("In the play:")) << script << ": " << game.TextOf("Failure");
  }
}

TEST_F(ScriptWork, WithoutTheFolderTheLocalTabSaysSoAndOffersNothingToPlay) {
  TapEach({"ScriptWorkTitle", "Local"});
  EXPECT_EQ(game.TextOf("LocalLayer/Note"),
            "There is no folder " + folders::ExternalResources() + "/scenario. Make it and put .txt files in it.");
  EXPECT_TRUE(game.Find("Dropdown").Get<DropDown>()->options.empty());
  for (const char* play : {"Decide", "Jump"}) EXPECT_FALSE(game.Find(play).Get<Button>()->IsInteractable()) << play;
  // This moves the content too, so the tab has to ask for the folder's path again, not just look
  // into the one it had.
  WriteScripts();
  game.Wait(70);
  EXPECT_THAT(game.Find("Dropdown").Get<DropDown>()->options, ElementsAre("a.txt", "b.txt"))
      << "the open tab sees the folder made meanwhile";
  EXPECT_TRUE(game.Find("Decide").Get<Button>()->IsInteractable()) << "once the folder has a script";
  Choose("Dropdown", 1);
  // 0.txt sorts ahead of the others and shifts b.txt from index 1 to 2, so a choice kept by index
  // would now show a.txt.
  files::Write(home / "ExternalResources/scenario/0.txt", "Zero.\n");
  game.Wait(70);
  EXPECT_EQ(game.Find("Dropdown").Get<DropDown>()->Chosen(), "b.txt") << "the chosen script stays chosen";
}

TEST_F(ScriptWork, TheMenusWayToTheTitleLeadsBackToTheScriptTest) {
  WriteScripts();
  TapEach({"ScriptWorkTitle", "Local"});
  Choose("Dropdown", 1);
  game.Tap("Decide");
  // Stops at the first of three texts, so the play is left unfinished.
  ReadUntil(game, "One.");
  TapEach({"Menu", "ToTitle", "Dialog/Yes"});
  game.UntilScreen("ScriptWorkTitle");
  EXPECT_TRUE(PlayRequest::Flag(PlayRequest::kNormalPlayFlag));
}

TEST_F(ScriptWork, AServerScenarioPlaysAfterRegisteringInTheChosenLanguageAndRoute) {
  TapEach({"ScriptWorkTitle"});
  Fill("inputField", "ren_1_2");
  Choose("LanguageSelectDropdown", 1);
  Choose("RouteSelectDropdown", 1);
  game.Tap("API_Decide");
  game.UntilScreen("Main");
  EXPECT_EQ(server.Requests("user/register").at(0).Field("deviceID")->size(), 16);
  EXPECT_EQ(server.Requests("user/scenario/start").at(0).fields,
            (server::Fields{{"scenarioID", "ren_1_2"}, {"lang", "fr"}}));
  // Index 1 gives route choice 2: the drop-down counts from 0, the routes from 1.
  EXPECT_EQ(QARVMainSystem::scenarioStart->routeChoice, 2);
  EXPECT_FALSE(ReadScenario(game).empty());
  game.UntilScreen("ScriptWorkTitle");
  EXPECT_FALSE(QARVMainSystem::scenarioStart);
  EXPECT_TRUE(server.Requests("user/scenario/finish").empty());
  EXPECT_EQ(game.Find("LanguageSelectDropdown").Get<DropDown>()->Index(), 1) << "kept for the next play";
  EXPECT_EQ(game.Find("RouteSelectDropdown").Get<DropDown>()->Index(), 1);
  game.Tap("API_Decide");
  game.UntilScreen("Main");
  // The kept choices must reach the server again, not just be shown in the drop-downs.
  EXPECT_EQ(server.Requests("user/scenario/start").at(1).Field("lang"), "fr");
  EXPECT_EQ(QARVMainSystem::scenarioStart->routeChoice, 2);
}

TEST_F(ScriptWork, ARefusedScenarioLeavesTheTitleUsable) {
  TapEach({"ScriptWorkTitle"});
  Fill("inputField", "unwritten");
  TapEach({"API_Decide", "Dialog/No", "Connect"});
  EXPECT_TRUE(game.Sees("ServerLayer/Panel"));
  EXPECT_FALSE(game.Sees("accessText"));
}

TEST_F(ScriptWork, TheNormalGameStartsWithTheTestValuesAndWithoutTheToolsFlags) {
  PrepareReturningPlayer(server);
  TapEach({"ScriptWorkTitle"});
  EXPECT_EQ(ValueOf("DaysPassed"), "122");
  // Set by hand, to see that starting the normal game clears it.
  PlayRequest::BoolDic = {{PlayRequest::kScriptWorkFlag, true}};
  Choose("Gauge", 2);
  EXPECT_EQ(QARVMainSystem::storyGauge, 2);
  Fill("Launches", "5");
  Fill("DaysPassed", "many");
  // “many” is no number, so this tap must not start the game: the next lines still use the field
  // and the button.
  TapEach({"startNormalMode"});
  Fill("DaysPassed", "100");
  game.Tap("startNormalMode");
  game.UntilScreen("MyPage");
  EXPECT_EQ(prefs::GetInt(keys::kNumberOfActivationsToReviewDisplay), 5);
  // 122 days less the 100 typed leaves 22. The margin of 0.01 day is about 14 minutes, room for
  // the time that the test itself takes.
  EXPECT_NEAR(QARVMainSystem::ReviewRecoveryTimeGet().TotalDays(), 22, 0.01);
  EXPECT_FALSE(PlayRequest::Flag(PlayRequest::kScriptWorkFlag));
  EXPECT_TRUE(PlayRequest::Flag(PlayRequest::kNormalPlayFlag));
  screens::Load("ScriptWorkTitle");
  game.UntilScreen("ScriptWorkTitle");
  EXPECT_EQ(ValueOf("DaysPassed"), "100");
}

}  // namespace
}  // namespace orchard::tools
