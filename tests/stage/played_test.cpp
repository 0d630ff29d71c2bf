// Scripts on the screen "Main": however the reader gets to a text, the stage must show the same.
#include "assets/audio/audio_manager.h"
#include "core/play/play_request.h"
#include "core/play/reader_settings.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "engine/storage/resources.h"
#include "scenario/play_test.h"
#include "stage/faces/features.h"
#include "stage/stage_test.h"
#include "support/game_test.h"

namespace orchard {
namespace {

// Without the message window, and with everybody's eyes open.
Bitmap StageAlone(Driver& game) {
  // Eyes blink apart from the script, so two pictures of one stage could differ by a half-closed
  // lid.
  game.Until([] {
    return std::ranges::none_of(WorldRoot().Descendants(), [](const Object* object) {
      return object->IsActive() && object->Get<MoveEye>() && object->Get<MoveEye>()->ismove;
    });
  });
  // An alpha of 0 hides the window without switching its objects off, and taking the component
  // away brings it back for further play.
  auto& veil = FindObject("Canvas_depth1")->Add<GroupAlpha>();
  veil.alpha = 0;
  const Bitmap picture = game.Picture();
  DestroyComponent(veil);
  return picture;
}

// Pairs a script with the state that Restore should turn into the same picture.
struct Scene {
  const char* name;
  const char* tags;
  StagePicture outcome;
};

// GoogleTest finds this by its name and signature, and failure messages then show the scene's name
// instead of raw bytes.
void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

const CharaRecord kRen{.look = {"私服", "正面"}};
// Each outcome is the state its tags end in: 左 and 右 give an x of -142 and 142, a camera xpos of
// 40 is kept as -40, and [house] keeps the _b of the 夕 before it. Characters that have left are in
// neither list.
const Scene kScenes[] = {
    {"Entries",
     "[Ren 私服 正面 左 出右]\n[Theo 私服 正面 右 照笑 立ち上がり]",
     {.characters = {{"Ren", {kRen.look, -142}}, {"Theo", {kRen.look, 142, 0, 1, 1}}}, .layerlist = {"Ren", "Theo"}}},
    {"Exits",
     "[Ren 私服 正面 中]\n[Theo 私服 正面 右]\n[Noel 私服 正面 左]\n[Theo 消左遅]\n[Noel しゃがみ消]",
     {.characters = {{"Ren", kRen}}, .layerlist = {"Ren"}}},
    {"MovesLooksAndShakes",
     "[Ren 私服 正面 中 困]\n[Ren xpos=99 ypos=-30 time=900 accel=-1]\n[Ren 正装 ガクガク大 time=300]\n[env ガクガク "
     "time=500]",
     {.characters = {{"Ren", {{"正装", "正面"}, 99, -30, 2}}}, .layerlist = {"Ren"}}},
    {"TimesOfDayAndCamera",
     "[orchard 昼]\n[workshop 夕]\n[house]\n[env カメラ移動 xpos=40 time=700]",
     {.loadbg = "bg_house.jpg", .stagetime = "_b", .camera = {-40, 0}}},
    {"StillsCutInsAndIcons",
     "[ev file=cg_theo]\n[ev file=cg_ren]\n[cutin file=cutin_key layer=1]\n[icon show file=heart xpos=190 ypos=400]\n"
     "[ef file=color,0xFF0000,width,90,height,90]",
     {.loadcg = "cg_ren",
      .loadEffect = "#FF0000,90,90",
      .loadCutin = {"", "cutin_key"},
      .loadIcon = "heart",
      .loadIconPos = {190, 400}}},
    {"CurtainAndEyeCatch",
     "[orchard]\n[Theo 正装 正面 左]\n[ev file=cg_theo]\n[allimage hide]\n[aicatch]\n[Noel 私服 正面 右]\n[charaimage "
     "hide]\n"
     "[Ren 私服 正面]",
     {.characters = {{"Ren", kRen}}, .layerlist = {"Ren"}}},
    {"RuleTransition",
     "[orchard]\n[Theo 私服 正面 中]\n[begintrans]\n[charaimage hide]\n[hill 夜]\n[Ren 私服 正面 中]\n"
     "[endtrans universal rule=rule_wipe time=600]",
     {.characters = {{"Ren", kRen}}, .layerlist = {"Ren"}, .loadbg = "bg_hill.jpg", .stagetime = "_c"}},
};

class PlayedScene : public PlayTest, public testing::WithParamInterface<Scene> {
 protected:
  // Plays up to the closing choice, calling `hurry` in every frame. Gives the frames until all stood still.
  int FramesToRest(const std::function<void()>& hurry) {
    // The closing choice halts the reader, so all ways of playing stop at the same text.
    Play(std::string(GetParam().tags) + "\n[seladd text=\"Stay\" target=*end]\n[select]\n*end\n");
    int frames = 0;
    for (; !PlayControls::select && frames < Driver::kMinute; ++frames, game.Wait()) hurry();
    // Motions can outlast the reader, so they get 120 more frames, which are not in the count
    // returned.
    game.Wait(120);
    const Bitmap played = StageAlone(game);
    FindComponent<Stage>()->Restore(GetParam().outcome);
    EXPECT_EQ(Difference(played, StageAlone(game)), 0);
    FindComponent<Stage>()->Restore({});
    // An empty stage has to look different, or the equality above could hold between two blank
    // pictures. It also leaves the stage clear for the next run.
    EXPECT_GT(Difference(played, StageAlone(game)), 0.2);
    return frames;
  }
};

TEST_P(PlayedScene, EndsTheSameWhenWatchedAdvancedOrSkipped) {
  // Comes first because its frame count is the limit for the two hurried runs.
  const int watched = FramesToRest([] {});
  EXPECT_LE(FramesToRest([&] { PlayControls::enterkey = true; }), watched);
  EXPECT_LE(FramesToRest([] { PlayControls::skip = true; }), watched);
}

// Scene names become parts of test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Stage, PlayedScene, testing::ValuesIn(kScenes),
                         [](const auto& info) { return info.param.name; });

// Plays one spoken line, and compares the mouth with the voice's track frame by frame.
void ExpectALivingFace(Driver& game, const std::string& tag) {
  // Names the tag in a failure, since both characters go through the same lines. A failed ASSERT
  // leaves this function only, and the caller goes on to the next tag.
  SCOPED_TRACE(tag);
  PlayRequest::playByName = true;
  // The first word of the tag is the character: "Ren 私服" gives [Ren voice=ren_08].
  Rehearse(game, "[" + tag + " 正面 中]\n[" + Split(tag, ' ')[0] + " voice=ren_08]\n【Somebody】\nGood morning.\n\n");
  AudioManager& audio = AudioManager::Instance();
  // A voice that is already running could satisfy the wait below.
  audio.StopVoice(0);
  game.Until([&] { return audio.GetVoiceisPlay(0) && PlayControls::lipSync; }, "the voice");
  const auto& mouth = *FindComponent<MoveMouse>();
  const auto& eyes = *FindComponent<MoveEye>();
  const std::vector<std::string> track = Split(*resources::Text("voicecsv/ren_08.wav.vol"), ',');
  for (game.Wait(2); audio.GetVoiceisPlay(0); game.Wait()) {
    // The track has 60 values a second, so 0.5 seconds is entry 30, and the last entry serves for
    // any time beyond. The mouth may be one frame behind, hence the entry before is accepted too,
    // which needs an index of at least 1.
    const auto at = std::min(static_cast<size_t>(audio.GetVoiceTime(0) * 60), track.size() - 1);
    ASSERT_THAT(mouth.mouse_range, testing::AnyOf(ParseInt(track[at]), ParseInt(track[at - 1]))) << at;
  }
  const Bitmap awake = StageAlone(game);
  // The numbers above could match without any picture, so this makes sure that the open mouth has
  // a sprite.
  ASSERT_TRUE(mouth.StateSprite(2));
  game.Until([&] { return eyes.Owner().Get<Image>()->sprite == eyes.StateSprite(2); }, "a blink");
  // StageAlone would wait until the eyes are open again, so the window is switched off by hand to
  // catch the blink in this frame.
  FindObject("Canvas_depth1")->SetActive(false);
  // The lower bound shows that the lids are drawn, the upper one that little else has changed.
  EXPECT_THAT(Difference(game.Picture(), awake), testing::AllOf(testing::Gt(0.0005), testing::Lt(0.02)));
}

TEST_F(PlayTest, FacesBlinkAndSpeakBeforeTheDownload) {
  for (const char* tag : {"Ren 私服", "Kaspar 正装"}) ExpectALivingFace(game, tag);
}

// Makes the same check from where StartAtHome leads, without the setup of PlayTest.
TEST_F(GameTest, FacesBlinkAndSpeakAfterTheDownload) {
  StartAtHome();
  for (const char* tag : {"Ren 私服", "Kaspar 正装"}) ExpectALivingFace(game, tag);
}

}  // namespace
}  // namespace orchard
