/*
 * Checks backgrounds, stills, cut-ins, the icon, the camera, the curtain and the eye-catch by
 * playing tags and then reading sprite names, colours, positions or whole pictures. Play runs a
 * tag to its end and gives the frames it took, so 0 means the tag held nothing up. Begin hands
 * back a Task instead, game.Wait moves it along, and Finish gives the frames that were left. Timed
 * tags run at 60 frames to a time of 1000. The flags in PlayControls act on whatever is running,
 * so where a test sets them matters.
 */
#include "assets/files/web_preview_script.h"
#include "core/play/play_request.h"
#include "core/play/read_flags.h"
#include "engine/base/scoped_flag.h"
#include "engine/graphics/decoding.h"
#include "engine/graphics/sprite_animation.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "stage/layers/background.h"
#include "stage/layers/icon_layer.h"
#include "stage/layers/overlays.h"
#include "stage/layers/screen_motions.h"
#include "stage/picture_sources.h"
#include "stage/stage_test.h"

namespace orchard {
namespace {

constexpr Color kRed = Color::Rgb(0xFF0000);
constexpr Color kBlue = Color::Rgb(0x0000FF);

class Layers : public StageTest {
 protected:
  // The leading space lets the result follow a tag's name directly, and the fill's size puts its
  // centre at the point that Middle reads.
  static std::string Fill(const std::string& hex) { return " file=color,0x" + hex + ",width,720,height,1280"; }
  static std::string On(const Handle<PictureLayer>& layer) { return SpriteAt(layer->Owner(), "Picture"); }
  Color Middle() { return game.Picture().At(360, 640); }
  // Says whether the action has ended after that many frames.
  bool Env(const std::string& action, const std::string& attributes, int frames) {
    // The action runs on after this handle is gone, which lets a test call Env and then wait for
    // the rest of the motion.
    const Task task = stage.Start(stage.EnvAction("[env " + action + attributes + "]", action));
    game.Wait(frames);
    return task.Done();
  }
};

TEST_F(Layers, PlacesKeepTheirTimeOfDayAndFadeOnlyWhenTheyChange) {
  const Handle<PictureLayer> layer = stage.background->layer;
  EXPECT_EQ(Play("[orchard]"), 35);
  EXPECT_EQ(On(layer), "bg_orchard");
  Play("[workshop 夕方]");
  EXPECT_EQ(On(layer), "bg_workshop_b");
  // Place and time are both unchanged, so there is no fade to wait for.
  EXPECT_EQ(Play("[workshop]"), 0);
  Play("[bg file=bg_house]");
  EXPECT_EQ(On(layer), "bg_house_b");
  EXPECT_EQ(Play("[orchards 夜]"), 0);

  const Bitmap before = game.Picture();
  Play("[bg file=nowhere.jpg]");
  Play("[bg file=../bg_orchard.jpg]");
  EXPECT_EQ(Difference(game.Picture(), before), 0);

  // With this flag up a change of place takes one frame instead of 35.
  PlayControls::universal = true;
  EXPECT_EQ(Play("[hill 夜]"), 1);
}

TEST_F(Layers, ANewBackgroundFadesInOverTheOldOne) {
  Play("[bg" + Fill("FF0000") + "]");
  const Task change = Begin("[bg" + Fill("0000FF") + "]");
  EXPECT_EQ(Middle(), kRed);
  game.Wait(10);
  // The new picture lies over the old one, so blue at 0.3 leaves 0.7 of the red.
  EXPECT_NEAR(Middle().b, 0.3, 0.01);
  EXPECT_NEAR(Middle().r, 0.7, 0.01);
  Finish(change);
  EXPECT_EQ(Middle(), kBlue);
  // A colour that cannot be read still replaces the background, as black.
  Play("[bg" + Fill("nonsense") + "]");
  EXPECT_EQ(Middle(), kBlack);
}

TEST_F(Layers, ABackgroundFadesInOnlyOnceItsPictureIsDecoded) {
  // Kept in an optional so that decoding can be let go in the middle of the test.
  std::optional<decoding::HoldBack> hold(std::in_place);
  const Task change = Begin("[hill 夜]");
  game.Wait(10);
  const Image& front = *stage.background->layer->front;
  ASSERT_TRUE(front.sprite);
  ASSERT_FALSE(front.sprite->texture->Ready());
  EXPECT_EQ(front.color.a, 0);
  hold.reset();
  // The fade is counted from the decoding: had it run during the ten held frames, about 25 would
  // be left.
  EXPECT_NEAR(Finish(change), 35, 1);
  EXPECT_EQ(front.color.a, 1);
}

TEST_F(Layers, MalformedTagsAreSkippedWhole) {
  Play("[orchard]");
  const Bitmap before = game.Picture();
  const std::string lines[] = {"[bg file=color,0xFF0000,width,wide,height,9]",
                               "[bg file=color-width-height]",
                               "[ef" + Fill("FF0000") + " time=soon]",
                               "[ev file=cg_ren time]",
                               "[cutin file=cutin_key layer=4]",
                               "[cutin file=cutin_key layer=-1]",
                               "[ev file=missing]"};
  for (const std::string& line : lines) {
    // Cleared for each tag, so a message can only come from the tag just played.
    logLines.clear();
    EXPECT_EQ(Play(line), 0) << line;
    EXPECT_FALSE(logLines.empty()) << line;
  }
  EXPECT_EQ(Play("[icon hide]"), 0);
  EXPECT_EQ(Play("[icon file=heart]"), 0);
  // The valid xpos is dropped along with the bad ypos; the picture check at the end would show a
  // moved camera.
  EXPECT_TRUE(Env("カメラ移動", " xpos=100 ypos=up", 0));
  Play("[icon show file=../cutin/cutin_key]");
  Play("[cutin file=missing]");
  EXPECT_EQ(Difference(game.Picture(), before), 0);
}

TEST_F(Layers, StillsAreMarkedSeenAndTakeTheirTime) {
  const Handle<PictureLayer> still = stage.overlays->still;
  EXPECT_EQ(Play("[eval exp=x]"), 0);
  // A time of 1000 makes 60 frames and one more to finish; a time of 0 still takes that one.
  EXPECT_EQ(Play("[ev file=cg_ren.png time=1000]"), 61);
  EXPECT_EQ(Play("[ev storage=cg_theo time=0]"), 1);
  EXPECT_EQ(On(still), "cg_theo");
  const Task hide = Begin("[ev hide]");
  game.Wait(15);
  EXPECT_NEAR(still->front->color.a, 0.5, 0.01);
  // Half the opacity is gone after 15 frames and 16 remain, so hiding takes 31 in all.
  EXPECT_EQ(Finish(hide), 16);
  EXPECT_EQ(On(still), "");
  // The name is stored without its extension, and a still given by storage counts as well as one
  // given by file.
  EXPECT_EQ(ReadFlags::AlreadyRead_CG, (ReadFlags::Table{{"cg_ren", 1}, {"cg_theo", 1}, {"ev", 1}}));
}

TEST_F(Layers, CutInsKeepToTheirLayerAndTheLaterTagWins) {
  const auto& layers = stage.overlays->cutinlayer;
  Play("[cutin" + Fill("0000FF") + " layer=2]");
  // A layer that is no number falls back to layer 0, where the blue of layer 2 still covers the
  // middle.
  EXPECT_EQ(Play("[cutin file=cutin_key layer=none]"), 30);
  EXPECT_EQ(Middle(), kBlue);
  EXPECT_EQ(On(layers[0]), "cutin_key");

  // The hide is still running when the next tag uses its layer. Full white and an active owner
  // show that it no longer has a say.
  Begin("[cutin hide layer=2]");
  Play("[cutin file=cutin_apple layer=2 time=1000]");
  EXPECT_EQ(On(layers[2]), "cutin_apple");
  EXPECT_EQ(layers[2]->front->color, kWhite);
  EXPECT_TRUE(layers[2]->Owner().IsActive());
  Play("[cutin delete layer=2]");
  EXPECT_FALSE(layers[2]->Owner().IsActive());
}

TEST_F(Layers, IconsSlideAndObeyOnlySkip) {
  PlayControls::enterkey = true;
  const Task show = Begin("[icon show file=heart startxpos=-300 xpos=100 ypos=200]");
  const Handle<Object> icon = stage.iconLayer->icon;
  game.Wait(14);
  // From -300 to 100 is 400 in 30 frames. After 14 waits the position has made 15 steps, -300 +
  // 200 = -100, while the opacity has made 14. The whole show takes 31 frames although enterkey is
  // up.
  EXPECT_NEAR(icon->position.x, -100, 1);
  EXPECT_NEAR(icon->Get<Image>()->color.a, 14 / 30.0, 0.001);
  EXPECT_EQ(Finish(show), 17);
  EXPECT_EQ(icon->position, (Vec2{100, 200}));

  PlayControls::skip = true;
  EXPECT_EQ(Play("[icon hide]"), 1);
  EXPECT_FALSE(icon);
}

TEST_F(Layers, TheCameraMovesAndTheScreenShakes) {
  const Vec2& camera = stage.motions->cameraLayer->position;
  Env("カメラ移動", " xpos=240 time=1000", 15);
  // The layer moves against the camera: 240 * 15 / 60 = 60, with the sign turned.
  EXPECT_EQ(camera, (Vec2{-60, 0}));
  game.Wait(45);
  Env("カメラ移動", " ypos=-100 time=1000 accel=-1", 14);
  EXPECT_NEAR(camera.x, -240, 1);
  // An even pace would have reached 23 after 14 of 60 frames, so accel=-1 starts slowly. The tag
  // names no xpos, and x stays where it was.
  EXPECT_EQ(camera.y, 15);
  game.Wait(46);
  EXPECT_EQ(camera, (Vec2{-240, 100}));

  const Vec2& surface = stage.motions->surface->position;
  Env("カメラガクガク", "", 0);
  float least = 0, most = 0;
  // Long enough to meet both ends of the swing, -10 and 9, and to see the surface come back to
  // zero.
  for (int frame = 0; frame < 1000; ++frame, game.Wait()) {
    least = std::min(least, surface.x);
    most = std::max(most, surface.x);
  }
  EXPECT_EQ((Vec2{least, most}), (Vec2{-10, 9}));
  EXPECT_EQ(surface, Vec2{});
}

TEST_F(Layers, AdvanceSkipAndTheSettingsCutEveryFadeAndMotionShort) {
  // The order matters: Ren has to be there before he can move or leave, and the closing hide
  // empties the stage so that [orchard] has a fade to cut short on the next flag's round.
  const std::string lines[] = {"[orchard]",
                               "[Ren 私服 正面 しゃがみ遅]",
                               "[Ren 正装 time=900]",
                               "[Ren 立ち上がり消]",
                               "[Ren 右 出左遅]",
                               "[Ren 消右遅]",
                               "[Ren 出]",
                               "[charaimage hide]",
                               "[ev file=cg_ren]",
                               "[ev hide]",
                               "[cutin file=cutin_key]",
                               "[ef" + Fill("FF0000") + "]",
                               "[allimage hide]"};
  for (bool* flag : {&PlayControls::enterkey, &PlayControls::skip, &PlayControls::config}) {
    const auto cutShort = [&](const Task& task) {
      game.Wait(5);
      // Read before the flag goes up, so a tag that had ended by itself does not pass. ScopedFlag
      // lowers the flag again for the next tag.
      const bool running = !task.Done();
      const ScopedFlag raised(*flag);
      return running && Finish(task) <= 3;
    };
    for (const std::string& line : lines) EXPECT_TRUE(cutShort(Begin(line))) << line;
    for (const char* action : {"ガクガク", "カメラ移動"}) {
      EXPECT_TRUE(cutShort(stage.Start(stage.EnvAction("[env xpos=50]", action)))) << action;
    }
    // A motion cut short lands on its target instead of stopping halfway.
    EXPECT_EQ(stage.motions->cameraLayer->position.x, -50);
  }
}

TEST_F(Layers, TheCurtainClearsAllButTheEffect) {
  int fell = 0, cleared = 0;
  stage.curtainFalls.Connect([&] { ++fell; });
  stage.curtainCleared.Connect([&] { ++cleared; });
  Play("[ef file=color,0x0000FF,width,40,height,40]");
  const Bitmap effectAlone = game.Picture();
  for (const char* line : {"[orchard]", "[Ren 私服 正面 右 出]", "[Theo 私服 正面 顔]", "[ev file=cg_ren]",
                           "[cutin file=cutin_key]", "[icon show file=note]"}) {
    Play(line);
  }
  // Without hide or delete the tag takes no frames and Ren's figure stays up.
  EXPECT_EQ(Play("[allimage]"), 0);
  EXPECT_EQ(Who("Ren").x, 0);
  EXPECT_TRUE(Who("Ren").figure);

  const Task curtain = Begin("[allimage delete]");
  game.Wait(20);
  EXPECT_NEAR(Middle().b, 0.4, 0.01);
  // The two signals mark different moments: one has fired by frame 20, the other comes by the end,
  // 37 frames in.
  EXPECT_EQ(std::pair(fell, cleared), std::pair(1, 0));
  EXPECT_EQ(Finish(curtain), 17);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(stage.characters->windowface, "");
  EXPECT_EQ(Difference(game.Picture(), effectAlone), 0);
  // The full 35 frames show that the background counts as gone, since the same place would take 0.
  EXPECT_EQ(Play("[orchard]"), 35);
}

TEST_F(Layers, TheMaterialTintsEveryPicture) {
  for (const char* line :
       {"[orchard]", "[Ren 私服 正面 出]", "[cutin file=cutin_key]", "[icon show file=note ypos=500]"}) {
    Play(line);
  }
  // Black turns every picture into the colour of an empty stage, so a picture that missed the tint
  // would show up in the comparison.
  stage.imageMaterial->colors["_Color"] = kBlack;
  const Bitmap tinted = game.Picture();
  stage.Restore({});
  EXPECT_EQ(Difference(game.Picture(), tinted), 0);
}

TEST_F(Layers, TheEyeCatchRunsToItsEndWithInputOff) {
  // Skip is up throughout, yet the run lasts more than 100 frames and fewer than 120.
  PlayControls::skip = true;
  const Task eyeCatch = stage.Start(stage.AiCatch());
  game.Wait(100);
  EXPECT_TRUE(FindObject("RenderCanvas/Effect/AiCatch"));
  EXPECT_TRUE(PlayControls::inputDisable);
  EXPECT_LT(Finish(eyeCatch), 20);
  EXPECT_FALSE(PlayControls::inputDisable);

  stage.Start(stage.AiCatch());
  game.Wait(20);
  // Clearing the stage in mid-run must also give the input back, or it would stay off with nothing
  // left to end it.
  stage.Restore({});
  EXPECT_FALSE(PlayControls::inputDisable);
  EXPECT_FALSE(FindObject("AiCatch"));
}

TEST_F(Layers, TheEyeCatchBeginsOnceItsPicturesAreDecoded) {
  std::optional<decoding::HoldBack> hold(std::in_place);
  auto& pieces = stage.aiCatchObj->Find("Picture")->Get<SpriteAnimationPlayer>()->animations.front().pieces;
  // Decoded under the hold, so this one piece is not ready. Input is already off while the
  // eye-catch waits for it.
  pieces.front().sprite = DecodeSprite("sky", EncodePng({8, 8, std::vector<uint8_t>(256, 255)}));
  const Task eyeCatch = stage.Start(stage.AiCatch());
  game.Wait(30);
  EXPECT_FALSE(FindObject("AiCatch"));
  EXPECT_TRUE(PlayControls::inputDisable);
  hold.reset();
  int frames = 0;
  // Decoding may need some frames once it is let go, so the start is awaited with a limit.
  for (; !FindObject("RenderCanvas/Effect/AiCatch") && frames < 30; ++frames) game.Wait();
  EXPECT_LT(frames, 30);
  EXPECT_GT(Finish(eyeCatch), 100);
  EXPECT_FALSE(PlayControls::inputDisable);
}

TEST_F(Layers, EachSourceIsAskedForBothNamesBeforeTheNext) {
  using enum WebPreViewScript::PreViewMode;
  // The width tells which source answered: 1 for the preview address, 2 for the data folder, 720
  // for the packaged picture.
  const auto write = [](const std::string& path, int width) {
    files::Write(path, EncodePng({width, 1, std::vector<uint8_t>(static_cast<std::size_t>(width) * 4)}));
  };
  write(home.Path() + "/preview/bg/bg_hill.jpg", 1);
  // The name "a #1?" goes into the address escaped, with %20, %23 and %3F, so the file on disk
  // carries those very characters.
  write(home.Path() + "/preview/cg/a%20%231%3F.png", 3);  // a file address is not unescaped
  write(folders::Data() + "/bg_hill.jpg", 2);
  WebPreViewScript::preViewFileURL = "file://" + home.Path() + "/preview/";
  PlayRequest::BoolDic[PlayRequest::kNormalPlayFlag] = true;
  for (const auto& [mode, width] : {std::pair{BuildIn, 720}, {LocalAndBuildIn, 2}, {ServerAndLocalAndBuildIn, 1}}) {
    WebPreViewScript::preViewMode = mode;
    // Only the second name was written to the folders. An earlier source must answer with it
    // before a later one is asked for the first.
    EXPECT_EQ(GetTexture2D_Sprite_BG("bg_hill_c.jpg", "bg_hill.jpg")->size.x, width);
  }
  // A play that a tool started has what the tools' sync put into the data folder before what is packaged.
  PlayRequest::BoolDic[PlayRequest::kNormalPlayFlag] = false;
  WebPreViewScript::preViewMode = BuildIn;
  EXPECT_EQ(GetTexture2D_Sprite_BG("bg_hill_c.jpg", "bg_hill.jpg")->size.x, 2);
  EXPECT_TRUE(GetTexture2D_Sprite_Cutin("cutin_key"));
  // In this mode nothing falls back on the package, which had the cut-in a moment ago.
  WebPreViewScript::preViewMode = AllServer;
  EXPECT_FALSE(GetTexture2D_Sprite_Cutin("cutin_key"));
  EXPECT_TRUE(GetTexture2D_Sprite_CG("a #1?"));
  // This file does exist beside the cg folder, so it is the path leading out that is refused.
  EXPECT_FALSE(GetTexture2D_Sprite_CG("../bg/bg_hill.jpg"));
}

}  // namespace
}  // namespace orchard
