/*
 * Checks how the blocks of a story are joined into one script, and how the editor screens write,
 * preview, register and delete stories. PreviewScript puts the two main texts, their options and
 * the closing text in order, with the empty lines that Carried adds. The screen tests fill fields
 * and call Preview, which plays the script to its end and waits for the editor to come back. Tests
 * that look at the stage during a play tap PreView and use ReadUntil instead, because after
 * Preview the play is over. What was typed has to survive that round trip.
 */
#include "assets/audio/audio_manager.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/files/web_preview_script.h"
#include "core/play/play_history.h"
#include "core/play/play_request.h"
#include "core/play/read_flags.h"
#include "drive/reader.h"
#include "drive/real_window.h"
#include "drive/view.h"
#include "engine/graphics/display.h"
#include "engine/input/input.h"
#include "engine/storage/folders.h"
#include "scenario/adv_manager.h"
#include "stage/characters/characters.h"
#include "tools/scenarios/preview_script.h"
#include "tools_test.h"
#include "ui/fields/input_field_custom.h"

namespace orchard::tools {
namespace {

using testing::IsEmpty;

TEST(PreviewScript, EndsEveryTextWithTheEmptyLineThatTheScriptNeeds) {
  // honbun01Select is 0 here, so the option's text is left out. “A” gets two line breaks, the text
  // that already ends in one gets one more, and the last block stays as it is.
  ScenarioFields story{.honbun01 = "A", .honbun02 = "B\n", .gouryu = "C", .honbun01Select01 = "unused"};
  EXPECT_EQ(PreviewScript(story), "A\n\n*honbun02|\nB\n\n*gouryu|\nC");
  story.honbun02 = "B\n\n\n";
  // Options are switched on but none has a body, so [select] is written alone.
  story.honbun02Select = 1;
  EXPECT_EQ(PreviewScript(story), "A\n\n*honbun02|\nB\n\n\n[select]\n*gouryu|\nC") << "what was typed stays";
  story.honbun01 = "";
  EXPECT_TRUE(PreviewScript(story).starts_with("*honbun02|\n")) << "an empty block adds no empty line";
}

TEST(PreviewScript, EndsATextBeforeEachLabelTagCommandAndSpeakerThatFollowsIt) {
  // An empty line is added when a text is still open. In the third case the bracket is followed by
  // more words, so that line is text, and the note after “;” closes nothing. In the fifth case a
  // line of two blanks does not count as empty, so a truly empty one is added.
  const std::pair<const char*, const char*> cases[] = {
      {"Hello.\n*x|\n[next target=*y]\n*y|\nBye.", "Hello.\n\n*x|\n[next target=*y]\n*y|\nBye."},
      {"A\n[Ren 私服 正面 中]\n【Ren】\nB\n@varadd trust charaNo=1 value=2\n",
       "A\n\n[Ren 私服 正面 中]\n【Ren】\nB\n\n@varadd trust charaNo=1 value=2\n"},
      {"Two lines\n[主人公], of one text.\n; a note\nStill it.\n\n[bg file=bg_orchard]\n",
       "Two lines\n[主人公], of one text.\n; a note\nStill it.\n\n[bg file=bg_orchard]\n"},
      {"[bg file=bg_orchard]\n*a|\n", "[bg file=bg_orchard]\n*a|\n"},
      {"A\n  \n*a|\n# aside\n", "A\n  \n\n*a|\n# aside\n"},
      {"A\n#aside\n\nB\n", "A\n\n#aside\n\nB\n"},
      {"", ""}};
  for (const auto& [typed, carried] : cases) EXPECT_EQ(Carried(typed), carried) << typed;
  // Texts are closed inside a block as well as at its end, and the empty middle block gives just
  // its label.
  const ScenarioFields story{.honbun01 = "A\n*x|", .gouryu = "C\n[next target=*x]"};
  EXPECT_EQ(PreviewScript(story), "A\n\n*x|\n\n*honbun02|\n*gouryu|\nC\n\n[next target=*x]");
}

TEST(PreviewScript, WritesTheOptionsThatHaveABody) {
  // The body decides, not the caption: the first block's option 02 has a caption alone and is
  // dropped, while 03 has a body alone and is offered with an empty caption. A jump to the next
  // block follows each body, so that the play does not run on into the next option.
  const ScenarioFields story{.honbun01 = "A",
                             .honbun02 = "B\n",
                             .gouryu = "C",
                             .honbun01Select = 1,
                             .honbun02Select = 1,
                             .honbun01Select01 = "one",
                             .honbun01Select03 = "three\n",
                             .honbun02Select02 = "two\n\n",
                             .honbun01Select01_SelectText = "x",
                             .honbun01Select02_SelectText = "unused",
                             .honbun02Select02_SelectText = "y"};
  EXPECT_EQ(PreviewScript(story),
            "A\n\n[seladd text=\"x\" target=*select01_01]\n[seladd text=\"\" target=*select01_03]\n[select]\n"
            "*select01_01|\n\none\n\n[next target=*honbun02]\n*select01_03|\n\nthree\n\n[next target=*honbun02]\n"
            "*honbun02|\nB\n\n[seladd text=\"y\" target=*select02_02]\n[select]\n"
            "*select02_02|\n\ntwo\n\n[next target=*gouryu]\n*gouryu|\nC");
}

class StoryEditor : public ToolsTest {
 public:
  // 6 x 4 pixels of 4 bytes each make 96 bytes, all 255.
  static std::string SmallPicture() { return EncodePng({6, 4, std::vector<uint8_t>(std::size_t{6} * 4 * 4, 255)}); }
  // Goes by size alone: a sprite of exactly 6 x 4 anywhere on the active screen counts as the
  // picture from SmallPicture.
  static bool ShowsTheSmallPicture() {
    return std::ranges::any_of(screens::Active()->Descendants(), [](const Object* object) {
      const Image* image = object->Get<Image>();
      return image && image->sprite && image->sprite->size == Vec2(6, 4);
    });
  }

  // An empty intersection of the two rectangles means that the failure line does not cover the
  // control.
  void ExpectUncovered(const std::vector<std::string>& controls) const {
    const Rect line = game.Find("Failure").WorldRect();
    for (const std::string& control : controls)
      EXPECT_TRUE(line.Intersection(game.Find(control).WorldRect()).Empty()) << control;
  }

 protected:
  // The answer is the index, from 0, of the option taken at each choice. The editor is given time
  // to settle after the return, so that a test can read its fields and failure line at once.
  Transcript Preview(const std::string& button, const char* editor = "StoryManager", int answer = 0) {
    game.Tap(button);
    const Transcript transcript = ReadScenario(game, Always(answer));
    game.UntilScreen(editor);
    game.Settle();
    return transcript;
  }
};

TEST_F(StoryEditor, AStoryIsWrittenPreviewedRegisteredEditedAndDeleted) {
  TapEach({"StoryList", "New"});
  Fill("inputfield_title", "手紙");
  Fill("inputfield_stage", "3");
  EXPECT_EQ(game.TextOf("text_Managementid"), "1_3");
  Fill("inputfield_storyNo", "7");
  Fill("inputfield_honbun01", "【Noel】\nA letter for you.");
  // The option fields appear once the block is set to have options, so the choice below has to
  // come before they are filled.
  EXPECT_FALSE(game.Sees("inputfield_honbun01Select01"));
  Choose("dropdown_honbun01Select", 1);
  Fill("inputfield_honbun01Select01_SelectText", "Open it.");
  Fill("inputfield_honbun01Select01", "It is from Ren.");
  Fill("inputfield_honbun01Select03_SelectText", "Later.");
  Fill("inputfield_honbun01Select03_Trust", "lots");
  Fill("inputfield_honbun01Select03", "It can wait.");
  TapEach({"Block2"});
  Fill("inputfield_honbun02", "Noel rides off.");
  TapEach({"Join"});
  Fill("inputfield_gouryu", "The end.");

  // Option 2 was left empty and is not offered, so index 1 is the third option, “Later.”.
  EXPECT_THAT(Preview("PreView", "StoryManager", 1),
              ElementsAre("Noel: A letter for you.", "> Later.", "It can wait.", "Noel rides off.", "The end."));
  EXPECT_EQ(ValueOf("inputfield_title"), "手紙");
  // The field keeps the word as typed, though it is registered as 0 further down.
  EXPECT_EQ(ValueOf("inputfield_honbun01Select03_Trust"), "lots");
  EXPECT_EQ(ReadFlags::ScenarioID, (ReadFlags::Table{{"ScenarioDataRegistration_1", 0}}));
  TapEach({"Back"});
  EXPECT_TRUE(game.Sees("DropChanges")) << "what was typed before the preview is still not registered";
  TapEach({"DropChanges/Keep"});

  TapEach({"Save"});
  const Json story = LastRecord("upload");
  EXPECT_EQ(story.Keys().size(), 34);
  EXPECT_EQ(story["honbun01Select03_Trust"], Json(0));
  EXPECT_EQ(story["gouryu"], Json("The end.")) << "as typed, with no line break added";
  EXPECT_EQ(Sent("upload")[0].attachments[0].contentType, "scenario/json");
  EXPECT_EQ(game.TextOf("storyListObject_1/text_managementID"), "1_3_7");

  TapEach({"storyListObject_1/button_hensyu"});
  Fill("inputfield_title", "The Letter");
  // This button plays its one field, so the texts around it are absent from the transcript.
  EXPECT_THAT(Preview("inputfield_honbun01Select01/PreViewField"), ElementsAre("It is from Ren."));
  TapEach({"Save"});
  // One story was there before this one, and registering the edited story replaces it and adds no
  // third.
  EXPECT_EQ(RowCount(), 2);
  EXPECT_EQ(game.TextOf("storyListObject_1/text_title"), "The Letter");

  TapEach({"storyListObject_0/button_delete"});
  // The place is noted while the question is open, so that the second click can go to the same
  // spot whatever lies there by then.
  const Vec2 drop = game.CentreOf("DeleteQuestion/Drop");
  for (int click = 0; click < 2; ++click) {
    game.TapAt(drop);
    game.Wait(6);
  }
  EXPECT_EQ(RowCount(), 1) << "a double click deletes one record";
}

TEST_F(StoryEditor, ALongFailureLineLeavesTheImageButtonsFree) {
  TapEach({"StoryList", "New"});
  Fill("inputfield_title", "Snow");
  server.Inject(PathOf("NewScenarioDataRegistrationCount"), Fault::DropBefore());
  TapEach({"Save"});
  // With a line of one row the check below would prove little, so the test stops here in that
  // case.
  ASSERT_GT(game.Find("Failure").WorldRect().Size().y, 50) << "the line takes two rows: " << game.TextOf("Failure");
  ExpectUncovered({"TestGetImage", "PushImageData", "inputfield_title", "dropdown_ticket"});
}

TEST_F(StoryEditor, APreviewCarriesOutTheLabelsJumpsAndTagsTypedBetweenTexts) {
  TapEach({"StoryList", "New"});
  Fill("inputfield_honbun01", "An earlier preview.");
  // Leaves a text in the log, which the next preview has to clear.
  Preview("PreView");
  // The jump to y passes over “Never shown.”, so two texts remain.
  Fill("inputfield_honbun01", "Hello.\n[Ren 私服 正面 中 笑]\n*x|\n[next target=*y]\nNever shown.\n*y|\nBye.");
  game.Tap("PreView");
  ReadUntil(game, "Hello.");
  EXPECT_THAT(view::TextFaults(), IsEmpty()) << "the first text stays within the message window";
  EXPECT_THAT(ReadUntil(game, "Bye."), testing::Contains("Bye."));
  EXPECT_THAT(PlayHistory::backlog, testing::SizeIs(2)) << "Hello. and Bye.";
  const ADVManager& main = *FindObject("ADVManager")->Get<ADVManager>();
  EXPECT_EQ(main.tags->stage->characters->performers[*main.tags->stage->cast.IndexOf("Ren")].figure.Alpha(), 1)
      << "the resident came on stage";
  EXPECT_THAT(view::TextFaults(), IsEmpty());
  game.Tap("ReadingBar/Log");
  game.Wait(30);
  EXPECT_EQ(game.TextOf("Log0/BackMessage"), "Hello.");
  EXPECT_EQ(game.TextOf("Log1/BackMessage"), "Bye.");
  EXPECT_FALSE(game.Sees("Log2")) << "the earlier preview's text is gone";
  EXPECT_THAT(view::TextFaults(), IsEmpty());
}

TEST_F(StoryEditor, WhatThePreviewCouldNotShowIsToldAtTheFootOnTheWayBack) {
  TapEach({"StoryList", "New"});
  // Four tags that cannot be carried out must not stop the play, and each is told in a sentence of
  // its own, in the order played.
  Fill("inputfield_honbun01",
       "[bg file=bg_nowhere]\n[ev file=ev_nowhere]\n[cutin file=cutin_nowhere layer=0]\n[glitter]\nSnow.");
  EXPECT_THAT(Preview("PreView"), ElementsAre("Snow."));
  EXPECT_EQ(game.TextOf("Failure"),
            "In the play: There is no background “bg_nowhere”. There is no still “ev_nowhere”. There is no cut-in "
            "“cutin_nowhere”. Nothing reads the tag [glitter], so it was skipped.");
  Fill("inputfield_honbun01", "[bg file=bg_orchard]\nSnow.");
  Preview("PreView");
  // “In the play:” is 12 characters long, and substr from 0 also copes with a shorter or empty
  // line.
  EXPECT_NE(game.TextOf("Failure").substr(0, 12), "In the play:") << "an earlier preview's troubles are not told again";
}

TEST_F(StoryEditor, TheWheelMovesTheFieldUnderThePointer) {
  TapEach({"StoryList", "New"});
  std::string lines;
  for (int line = 1; line <= 40; ++line) lines += "Line " + std::to_string(line) + "\n";
  Fill("inputfield_honbun01", lines);
  // Filled last, so this field has the keys while the pointer is moved over the other one.
  Fill("inputfield_arasuzi01", lines);
  const auto& text = *game.Find("inputfield_honbun01").Get<InputFieldCustom>();
  const auto& synopsis = *game.Find("inputfield_arasuzi01").Get<InputFieldCustom>();
  const int textCaret = text.Caret();
  const int synopsisCaret = synopsis.Caret();
  input::report::PointerMove(text.Owner().WorldRect().Centre());
  for (int turn = 0; turn < 3; ++turn) {
    input::report::Wheel(1);
    game.Wait(2);
  }
  EXPECT_LT(text.Caret(), textCaret) << "the field under the pointer moved up";
  EXPECT_EQ(synopsis.Caret(), synopsisCaret) << "the field that has the keys stayed";
}

TEST_F(StoryEditor, TheSelectorCopiesUnderThePresentIdAndIsForgottenAfterThePreview) {
  TapEach({"StoryList", "New"});
  EXPECT_THAT(game.Find("dropdown").Get<DropDown>()->options, ElementsAre("", "The First Apple")) << "by title";
  Choose("dropdown", 1);
  EXPECT_EQ(ValueOf("inputfield_title"), "The First Apple");
  Fill("inputfield_title", "A Copy");
  Preview("PreView");
  EXPECT_EQ(game.Find("dropdown").Get<DropDown>()->Index(), 1);
  EXPECT_EQ(PlayRequest::scenario, "ScenarioDataRegistration_1.json");
  TapEach({"Save"});
  // The copy takes its contents from the first story but is registered under a new id, so the
  // original is not overwritten.
  EXPECT_EQ(LastRecord("upload")["id"], Json("2"));

  TapEach({"storyListObject_1/button_hensyu"});
  // Had the selector's choice been kept, its story would be copied over this one and the title
  // would be “The First Apple”.
  EXPECT_EQ(ValueOf("inputfield_title"), "A Copy");
}

TEST_F(StoryEditor, ARouteScenarioComesBackFromItsPreviewEvenWithoutAListAndAtTheToolsSize) {
  ASSERT_FALSE(OpenRealWindow({.title = "Tools", .size = Vec2{500, 400}}));
  TapEach({"EventList", "button_route", "button_scenario", "button_hensyu"});
  Fill("inputfield_needPoint", "25");
  // The request for the list fails, and the way back to the editor must not depend on it.
  server.Inject(PathOf("GetEventRoute_Scenario_RegistrationList"), Fault::DropBefore());
  EXPECT_THAT(Preview("PreView", "EventRoute_Scenario_Manager"),
              testing::Contains("We sort the letters by the stove."));
  EXPECT_EQ(display::PixelSize(), SizeOnDesktop(screens::kLandscape));
  EXPECT_EQ(ValueOf("inputfield_needPoint"), "25");
  TapEach({"Save"});
  const Json scenario = LastRecord("UpLoadEventRoute_Scenario_Registration");
  EXPECT_EQ(scenario["id"], Json("1"));
  // The typed “25” is sent as a number, not as text.
  EXPECT_EQ(scenario["needPoint"], Json(25));
}

TEST_F(StoryEditor, APreviewLeftForTheTitleDoesNotHijackLaterStories) {
  PrepareReturningPlayer(server);
  TapEach({"StoryList", "button_hensyu", "PreView"});
  ReadUntil(game, "The first one");
  TapEach({"Menu", "ToTitle", "Dialog/Yes"});
  game.UntilScreen("Title");
  // A flag left standing would make a later story end in the editor.
  EXPECT_FALSE(PlayRequest::Flag(PlayRequest::kStoryManagerFlag));
}

TEST_F(StoryEditor, PreviewsHaveWhatTheGameHasDownloaded) {
  PrepareReturningPlayer(server);
  Launch();
  EXPECT_TRUE(MyAssetBundleManager::GetAssetBundleCG("ef_petals"));
}

TEST_F(StoryEditor, APreviewHasThePicturesAndSoundsThatWereUploadedAndSynced) {
  const ScratchFolder work;
  files::Write(work / "bg_teatime.png", SmallPicture());
  // A packaged sound is given a new name, so the play can find it under that name through the
  // upload.
  files::Write(work / "bgm_teatime.ogg", files::Read(folders::Resources() + "/se/se_rain.ogg").value());
  TapEach({"ResourcesUpLoad"});
  Fill("Path", work.Path());
  // Upload puts the files on the server and Sync brings them into the data folder, so both have to
  // come before the preview.
  TapEach({"Upload", "Sync", "Back", "StoryList", "New"});
  Fill("inputfield_honbun01", "[bg file=bg_teatime]\n[bgm file=bgm_teatime]\nTea.");
  game.Tap("PreView");
  ReadUntil(game, "Tea.");
  EXPECT_TRUE(ShowsTheSmallPicture());
  EXPECT_TRUE(AudioManager::Instance().GetBGMisPlaying());
  // The play is read to its end, since its troubles are told once the editor is back.
  ReadScenario(game);
  game.UntilScreen("StoryManager");
  game.Settle();
  EXPECT_NE(game.TextOf("Failure").substr(0, 12), "In the play:");
}

TEST_F(StoryEditor, APreviewFetchesUnpackagedPicturesAndMusicFromTheServer) {
  const ScratchFolder disk;
  // A server apart from the fixture's, so its record holds just what was asked for under the
  // preview address. Its data folder is declared first and so outlives it.
  const server::LocalServer studio({.dataFolder = disk.Path()});
  const auto offer = [&](const std::string& file, const std::string& bytes) {
    files::Write(disk / ("authoring/preview/" + file), bytes);
  };
  offer("cg/初雪.png", SmallPicture());
  offer("bgm/初雪#2.ogg", files::Read(folders::Resources() + "/se/se_rain.ogg").value());
  // Both settings are static and have to be in place before the play begins.
  WebPreViewScript::preViewMode = WebPreViewScript::PreViewMode::ServerAndLocalAndBuildIn;
  WebPreViewScript::preViewFileURL = studio.Origin() + "/authoring/preview/";

  TapEach({"StoryList", "New"});
  // In a URL a # starts the fragment, so the music's name would be cut short unless it is escaped.
  // The still is named without its ending and is served as cg/初雪.png.
  Fill("inputfield_honbun01", "[bg file=bg_orchard]\n[ev file=初雪]\n[bgm file=初雪#2.ogg]\nSnow.\n\n");
  game.Tap("PreView");
  ReadUntil(game, "Snow.");
  EXPECT_TRUE(ShowsTheSmallPicture());
  EXPECT_TRUE(AudioManager::Instance().GetBGMisPlaying());
  // bg_orchard was not offered above, yet it is asked for, and the play reaches “Snow.” although
  // this server lacks it.
  EXPECT_THAT(studio.RequestNames(),
              testing::IsSupersetOf({"authoring/preview/bg/bg_orchard.png", "authoring/preview/bgm/初雪#2.ogg"}));
}

TEST_F(StoryEditor, TheTestPictureGoesBackOnlyOnceItIsFetched) {
  // Nothing has been fetched yet, so the push must send nothing.
  TapEach({"StoryList", "New", "PushImageData"});
  EXPECT_TRUE(Sent("UpLoadPNG").empty());
  TapEach({"TestGetImage", "PushImageData"});
  const Bitmap sent = DecodeBitmap(LastUpload("UpLoadPNG")).value();
  game.Picture();
  EXPECT_EQ(game.Find("inputfield_honbun01").Get<Image>()->sprite->size.x, sent.width);
  EXPECT_EQ(Sent("UpLoadPNG")[0].attachments[0].fileName, "test.png");

  // Both answers come with status 200, so the body alone tells a missing image from one that
  // cannot be decoded.
  for (const auto& [body, told] : {std::pair{"", "The server has no image “test.png”."},
                                   std::pair{"no picture", "“test.png” could not be read as a picture."}}) {
    server.Inject(PathOf("GetImageData"), Fault::Answer(200, body));
    TapEach({"TestGetImage"});
    EXPECT_EQ(game.TextOf("Failure"), told);
  }
}

}  // namespace
}  // namespace orchard::tools
