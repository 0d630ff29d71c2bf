/*
 * Plays character tags on a test stage and checks the faces that come of them, by the sprite name
 * on a face part or, where the drawing itself matters, by whole pictures. Play puts a character
 * up, Who finds its figure, and the fixture's helpers then reach a part's sprite or component, so
 * a character has to be played before it is asked about. Numbers set straight on a component show
 * once game.Wait has run a frame. Setting files and tracks written under the data folder stay
 * there for the later steps of the same test.
 */
#include "assets/audio/audio_manager.h"
#include "assets/files/file_manager.h"
#include "assets/files/web_preview_script.h"
#include "engine/base/random.h"
#include "engine/graphics/display.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/resources.h"
#include "stage/faces/face_setting.h"
#include "stage/faces/features.h"
#include "stage/faces/overlay_parts.h"
#include "stage/stage_test.h"
#include "support/scratch_folder.h"

namespace orchard {
namespace {

using testing::ElementsAre;

class Faces : public StageTest {
 protected:
  // A fixed seed makes the random draws repeat from run to run, so a failing frame can be found
  // again.
  Faces() { random::Seed(1); }

  // Face sprite names end in a state digit, as in ren_eye-calm1, and some tests compare just that
  // last character.
  std::string Shown(std::string_view name, const std::string& part) {
    return SpriteAt(Who(name).figure.face, "Canvas/chara/base/face/layer/" + part);
  }
  template <typename Part>
  Part& PartOf(std::string_view name) {
    // The character must already be on stage with such a part, since the result is dereferenced
    // straight away.
    return *Who(name).figure.face->GetBelow<Part>();
  }
  void Speak(std::string_view name, const std::string& voice) {
    // Speaker and lipSync are set before the voice starts, so both are in place from its first
    // frame. Waiting until it plays keeps the callers' loops on GetVoiceisPlay from ending at
    // once.
    PlayControls::talkobjname = Who(name).figure.body->name;
    PlayControls::lipSync = true;
    audio.PlayVoiceStart(voice, "", 0);
    game.Until([&] { return audio.GetVoiceisPlay(0); });
  }

  AudioManager& audio = AudioManager::Instance();
};

TEST_F(Faces, EachBodyWearsItsOwnFacePixelForPixel) {
  Play("[Ren 私服 正面 xpos=-180 照笑 出]");
  Play("[Kaspar 正装 正面 xpos=180 怒 出]");
  const Bitmap filmed = game.Picture();

  // The same parts, drawn straight onto the bodies.
  for (const char* name : {"Ren", "Kaspar"}) {
    const Figure& figure = Who(name).figure;
    Object& window = *figure.body->Find("base/face");
    ASSERT_EQ(window.Get<RawImage>()->texture->Size(), (Vec2{200, 200}));
    // Hiding the window has to change the picture, or the equality below would prove nothing. The
    // face's canvas then takes its place and must give the same pixels. On Kaspar's turn Ren is
    // already drawn that way.
    window.Get<RawImage>()->SetEnabled(false);
    EXPECT_GT(Difference(game.Picture(), filmed), 0.002);
    figure.face->Find("Canvas/chara")->SetParent(window);
    EXPECT_EQ(Difference(game.Picture(), filmed), 0) << name;
  }
}

TEST_F(Faces, BlinksRunThroughTheirStatesAndOnlyTheyRedraw) {
  Play("[Ren 私服 正面 出]");
  const MoveEye& eyes = PartOf<MoveEye>("Ren");
  // Lets one blink pass whole, so the record starts with the eyes at rest. The Present that
  // follows uses up the redraw still pending from it.
  game.Until([&] { return eyes.ismove; });
  game.Until([&] { return !eyes.ismove; });
  display::Present();

  std::vector<std::string> seen{Shown("Ren", "eye")};
  // One blink makes five entries, 0 1 2 1 0. If the eyes stop, the frame limit ends the loop and
  // the list comes out short.
  for (int frame = 0; frame < Driver::kMinute && seen.size() < 5; ++frame) {
    game.Wait();
    const bool changed = Shown("Ren", "eye") != seen.back();
    ASSERT_EQ(display::Present(), changed);
    if (changed) seen.push_back(Shown("Ren", "eye"));
    ASSERT_EQ(Shown("Ren", "eyebrow").back(), seen.back().back());
  }
  EXPECT_THAT(seen, ElementsAre("ren_eye-calm0", "ren_eye-calm1", "ren_eye-calm2", "ren_eye-calm1", "ren_eye-calm0"));
}

TEST_F(Faces, AnExpressionOutOfRangeIsPassedOverAndTheNextOneShows) {
  Play("[Ren 私服 正面 笑 出]");
  for (const auto& [number, mouth] : {std::pair{9, "ren_mouse-smile0"}, std::pair{2, "ren_mouse-troubled0"}}) {
    PartOf<ChangeFace>("Ren").face_range = number;
    game.Wait();
    EXPECT_EQ(Shown("Ren", "mouse"), mouth);
  }
  // Unlike 9, which left the smile in place, -1 does not keep the last face: troubled gives way to
  // calm.
  PartOf<ChangeFace>("Ren").face_range = -1;
  game.Wait(2);
  EXPECT_EQ(Shown("Ren", "mouse"), "ren_mouse-calm0");
}

TEST_F(Faces, TheSpeakersMouthAndChinFollowALocalTrackBeforeTheBuiltInOne) {
  Play("[Ren 私服 正面 左 出]");
  Play("[Theo 私服 正面 右 出]");
  // The padded 2 counts as 2, while x and the 7s add no state of their own to the string checked
  // below.
  files::Write(folders::Data() + "/tracks/ren_08.wav.vol.csv", "1,1,1,1,1,1, 2 ,x,7,7,7,7,7,7,7,7,7,1");
  Speak("Ren", "ren_08.wav");
  std::string states;
  for (game.Wait(2); audio.GetVoiceisPlay(0); game.Wait()) {
    const char state = Shown("Ren", "mouse").back();
    // Repeats are folded, so 1 1 1 2 2 1 would be kept as 121.
    if (!states.ends_with(state)) states += state;
    ASSERT_EQ(Shown("Ren", "chin").back(), state);
    ASSERT_EQ(PartOf<MoveMouse>("Theo").mouse_range, 3);
  }
  EXPECT_EQ(states, "121");
  game.Wait(2);
  EXPECT_EQ(PartOf<MoveMouse>("Ren").mouse_range, 0);

  Speak("Ren", "ren_07.wav");
  game.Until([&] { return Shown("Ren", "mouse").back() == '2'; }, "an open mouth", 60);
  // With lipSync off the range falls to 0, although nothing has stopped the voice.
  PlayControls::lipSync = false;
  game.Wait(2);
  EXPECT_EQ(PartOf<MoveMouse>("Ren").mouse_range, 0);

  // A voice still running would satisfy the wait inside Speak before the new one had begun.
  audio.StopVoice(0);
  Speak("Ren", "ren_07.untracked");
  game.Wait(5);
  EXPECT_EQ(PartOf<MoveMouse>("Ren").mouse_range, 0);
  audio.StopVoice(0);
  game.Wait(2);
  EXPECT_EQ(PartOf<MoveMouse>("Ren").mouse_range, 3);
}

TEST_F(Faces, TheMostSpecificSettingFileNamesTheSprites) {
  const auto mouthWith = [&](const std::string& file, const std::string& sprite) {
    // The sprite goes in the fourth column after the expression, the one shown while the mouth is
    // not speaking. The cell mouse-sad1 comes out as kaspar_front_festive_mouse-sad1.
    files::Write(folders::Data() + "/" + file + "_口_FaceSetting.csv", "calm,a,b,c," + sprite);
    // Emptying the stage has Kaspar built anew with the files as they now stand. Earlier files
    // remain, so the calls below must go from general to specific.
    stage.Restore({});
    Finish(stage.Start(stage.CharaPreLoad({"[Kaspar 正装 正面 出]"})));
    Play("[Kaspar 正装 正面 出]");
    return Shown("Kaspar", "mouse");
  };
  EXPECT_EQ(mouthWith("somebody_else", "mouse-sad1"), "kaspar_front_festive_mouse-calm0");
  EXPECT_FALSE(Logged("There is neither"));
  EXPECT_EQ(mouthWith("kaspar_front_festive", "mouse-sad1"), "kaspar_front_festive_mouse-sad1");
  EXPECT_EQ(mouthWith("kaspar_front_festive_face", "mouse-smile2"), "kaspar_front_festive_mouse-smile2");
}

TEST_F(Faces, ASpecificSettingFileWhereverItStandsComesBeforeAGeneralOne) {
  const ScratchFolder content;
  // A copy, since setting the content folder replaces what it refers to.
  const std::string built = std::string(folders::Content());
  const auto found = [&] {
    // The scratch folder stands in for the lookup alone; the built content is put back before
    // anything else loads.
    folders::SetContent(content.Path());
    auto text = FindFaceSetting("kaspar_front_festive_face", Feature::kMouth);
    folders::SetContent(built);
    return text;
  };
  files::Write(folders::Data() + "/kaspar_front_festive_口_FaceSetting.csv", "device general");
  EXPECT_EQ(found(), "device general");
  files::Write(content / "streaming/kaspar_front_festive_face_口_FaceSetting.csv", "shipped specific");
  EXPECT_EQ(found(), "shipped specific");
  files::Write(folders::Data() + "/kaspar_front_festive_face_口_FaceSetting.csv", "device specific");
  EXPECT_EQ(found(), "device specific");
}

TEST_F(Faces, NamesWithoutAnAtlasGoThroughTheSharedCache) {
  Play("[Ren 私服 正面 出]");
  auto& mouth = PartOf<MoveMouse>("Ren");
  // The outer index is the expression, the inner one the mouth state. Row 1 is loaded ahead here
  // but shows only once 笑 selects it, and its third name, which leads out of the folder, gives a
  // null sprite.
  mouth.nameTable = {{}, {"theo_mouse-sad0", "theo_mouse-sad1", "../alphaOnly", "theo_mouse-sad2"}};
  Finish(mouth.Start(mouth.PreLoad(1)));
  EXPECT_TRUE(FileManager::spriteDic["theo_mouse-sad1"]);
  EXPECT_EQ(Shown("Ren", "mouse"), "ren_mouse-calm0");
  Play("[Ren 笑]");
  EXPECT_EQ(Shown("Ren", "mouse"), "theo_mouse-sad2");
  EXPECT_EQ(mouth.StateSprite(2), nullptr);
}

TEST_F(Faces, ACopyCheekShowsItsBaseInTheSameFrame) {
  Play("[Ren 私服 正面 出]");
  Object& copy = Who("Ren").figure.face->Find("Canvas/chara/base/face/layer")->AddChild("copy");
  copy.Add<Image>();
  copy.Add<ChangeCheek>()._copy = true;
  // No frame is waited for after Play, so a copy that lagged behind its base would be caught.
  Play("[Ren 照]");
  EXPECT_EQ(Shown("Ren", "copy"), "ren_blush");
  Play("[Ren 通常]");
  EXPECT_EQ(Shown("Ren", "copy"), "alphaOnly");
}

TEST_F(Faces, OverlaysKeepTheirSpriteForAnUnknownNameAndPreferLocalFiles) {
  Play("[Marguerite 私服 正面 出]");
  const Handle<Object> body = Who("Marguerite").figure.body;
  auto& overlay = *body->GetBelow<ChangeEXTRAParts>();
  // The index is the expression: 1 has an unknown name and keeps the sprite, 2 has an empty name
  // and shows alphaOnly.
  overlay.parts2 = {"", "unknown", "", "marguerite_sad1"};
  const auto shownAt = [&](int expression) {
    body->GetBelow<ChangeFace>()->face_range = expression;
    game.Wait();
    return SpriteAt(body, "base/face/layer/kao");
  };
  EXPECT_EQ(shownAt(1), "marguerite_calm1");
  EXPECT_EQ(shownAt(2), "alphaOnly");

  WebPreViewScript::preViewMode = WebPreViewScript::PreViewMode::LocalAndBuildIn;
  // Twelve bytes make 3 by 1 pixels of four bytes. That odd size tells the local picture from the
  // packaged one of the same name.
  files::Write(folders::Data() + "/marguerite_sad1", EncodePng({3, 1, std::vector<uint8_t>(12)}));
  shownAt(3);
  EXPECT_EQ(overlay.Owner().size, (Vec2{3, 1}));

  // Sprites in parts go before the names in parts2: expression 1 now shows alphaOnly for the null
  // entry instead of keeping ren_blush.
  overlay.parts = {resources::Sprite("FaceParts/ren_blush"), nullptr};
  EXPECT_EQ(shownAt(0), "ren_blush");
  EXPECT_EQ(shownAt(1), "alphaOnly");
}

}  // namespace
}  // namespace orchard
