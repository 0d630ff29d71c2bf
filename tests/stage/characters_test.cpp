/*
 * Plays script tags on a stage frame by frame and checks where characters stand, how far they have
 * faded and which objects are left. Begin starts a tag and leaves it running, Finish waits for it
 * and gives the number of frames, and Play is for tags whose course does not matter. The frame
 * counts fit 60 frames a second, so time=500 lasts about 30. A character is a body object plus a
 * face object drawn into a texture, and many tests check that both come and go together. The last
 * test covers a separate viewer that shows one character at a time.
 */
#include "core/play/reader_settings.h"
#include "core/qarv_main_system.h"
#include "engine/graphics/decoding.h"
#include "engine/storage/resources.h"
#include "stage/characters/body_skin.h"
#include "stage/characters/bust_up_viewer.h"
#include "stage/faces/overlay_parts.h"
#include "stage/stage_test.h"

namespace orchard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CharacterTag : public StageTest {
 protected:
  // Puts Ren on the stage without a fade. The words come last, so a test can name another place or
  // an expression; with none he stands in the middle, at x = 0.
  void Stand(const std::string& words = "中") { Play("[Ren 私服 正面 出 time=0 " + words + "]"); }
  // Ren's place in every frame of a tag, from the one in which it starts.
  std::vector<Vec2> Track(const std::string& line, int frames) {
    std::vector<Vec2> places;
    // The first place is taken before any wait. The loop also ends when the figure is gone, so for
    // an exit the number of places is its length in frames.
    for (Begin(line); frames-- > 0 && Who("Ren").figure; game.Wait()) places.push_back(PlaceOf("Ren"));
    return places;
  }
  void Preload(std::vector<std::string> lines) { Finish(stage.Start(stage.CharaPreLoad(std::move(lines)))); }
  // Face objects live under their own parent, apart from the bodies, so one left behind would not
  // show up in Bodies().
  int FaceObjects() { return stage.characters->charaRenderer->ChildCount(); }
};

TEST_F(CharacterTag, EntriesStartAsideAndEndInPlace) {
  // firstSeen is the place after one frame, when the character has already begun to move.
  struct Case {
    const char* words;
    Vec2 firstSeen;
    int frames;
  };
  // The place 右 is x = 142. A side entry starts 15 away from it: 出右 shows 127, and 出左 comes from
  // the other side, where the quick one has got to 155 after a frame and the one of a second to
  // 156. A speed word beats the time: 出左速 takes 13 frames in spite of time=9000.
  const Case cases[] = {{"出", {142, 0}, 31},           {"出 time=0", {142, 0}, 2},
                        {"出右", {127, 0}, 31},         {"出左速 time=9000", {155, 0}, 13},
                        {"出右遅", {127, 0}, 49},       {"出左 time=1000", {156, 0}, 61},
                        {"立ち上がり", {142, -99}, 46}, {"しゃがみ速", {142, 99}, 64}};
  for (const auto& [words, firstSeen, frames] : cases) {
    SCOPED_TRACE(words);
    // Empties the stage, so that no case starts with the figure and look of the one before.
    stage.Restore({});
    const Task entry = Begin(std::string("[Ren 私服 正面 右 ") + words + "]");
    // In the frame in which it starts the figure is there but invisible, so it does not flash up
    // at full strength.
    EXPECT_EQ(AlphaOf("Ren"), 0);
    game.Wait();
    EXPECT_EQ(PlaceOf("Ren"), firstSeen);
    EXPECT_GT(AlphaOf("Ren"), 0);
    // The 1 is the frame already waited for above.
    EXPECT_NEAR(1 + Finish(entry), frames, 1);
    EXPECT_EQ(PlaceOf("Ren"), (Vec2{142, 0}));
    EXPECT_EQ(AlphaOf("Ren"), 1);
  }
}

TEST_F(CharacterTag, AnEntryFadesInOnlyOnceItsPicturesAreDecoded) {
  // Decoding is held back while this object lives. The optional allows its end to be chosen, by
  // reset.
  std::optional<decoding::HoldBack> hold(std::in_place);
  const Task entry = Begin("[Ren 私服 正面 右 出]");
  game.Wait(10);
  // Makes sure that the hold works; without it the alpha of 0 below would prove nothing.
  ASSERT_FALSE(Who("Ren").figure.UntilDecoded().ready());
  EXPECT_EQ(AlphaOf("Ren"), 0);
  hold.reset();
  // The whole length of 31 frames is still to come, although ten have passed: the fade had not
  // started.
  EXPECT_NEAR(Finish(entry), 31, 1);
  EXPECT_EQ(AlphaOf("Ren"), 1);
}

TEST_F(CharacterTag, ExitsDriftFadeAndKeepTheLook) {
  struct Case {
    const char* words;
    Vec2 lastSeen;
    int frames;
  };
  // Exits mirror the entries: 消右 drifts from 142 to 157, 15 to the side. Here a given time beats
  // the speed word, unlike at an entry: 消右速 time=1000 takes 60 frames, while 消左速 takes 12.
  const Case cases[] = {{"消", {142, 0}, 30},
                        {"消右", {157, 0}, 30},
                        {"消左速", {128, 0}, 12},
                        {"消右速 time=1000", {157, 0}, 60},
                        {"立ち上がり消", {142, 49}, 96},
                        {"しゃがみ消速", {142, -99}, 18}};
  Stand();
  for (const auto& [words, lastSeen, frames] : cases) {
    SCOPED_TRACE(words);
    // Names no dress or pose, so this entry works just because the exit of the round before kept
    // the look.
    Play("[Ren 右 出]");
    // 200 is a cap well above the longest exit, 96 frames, so the list ends with the figure and
    // not with the cap.
    const std::vector<Vec2> places = Track(std::string("[Ren ") + words + "]", 200);
    EXPECT_NEAR(std::ssize(places), frames, 1);
    EXPECT_LE((places.back() - lastSeen).Length(), 1);
    EXPECT_THAT(Bodies(), IsEmpty());
    EXPECT_EQ(FaceObjects(), 0);
  }

  // In this mode the plain 消 clears the look, while しゃがみ消 still keeps it. The entry between the
  // two needs the dress that the first one kept.
  stage.cast.initCharaStateMode = true;
  Play("[Ren 出]");
  Play("[Ren しゃがみ消]");
  EXPECT_EQ(Who("Ren").look.dress, "私服");
  Play("[Ren 出]");
  Play("[Ren 消]");
  EXPECT_EQ(Who("Ren").look, Look{});

  // Everybody leaves at once when a curtain makes the pictures transparent meanwhile.
  Play("[Ren 私服 正面 出]");
  const Handle<GroupAlpha> fading = Who("Ren").figure.body->Get<GroupAlpha>();
  const Task everybody = Begin("[charaimage hide time=1000]");
  game.Wait(10);
  // After 10 of 60 frames the fade is far from done, so the quick end below comes from the
  // transparent material and not from the fade.
  EXPECT_GT(fading->alpha, 0.5);
  stage.imageMaterial->colors["_Color"] = kWhite.WithAlpha(0);
  EXPECT_LE(Finish(everybody), 3);
  EXPECT_THAT(Bodies(), IsEmpty());
}

TEST_F(CharacterTag, MovesJumpGlideOrEase) {
  Stand();
  // Without a time the new place holds from the first frame.
  EXPECT_EQ(Track("[Ren xpos=300 ypos=-20]", 1)[0], (Vec2{300, -20}));
  const std::vector<Vec2> straight = Track("[Ren xpos=0 time=500]", 31);
  // 30 frames for 300 units make 10 a frame, and the third sample has made three steps: 300 - 30 =
  // 270. The y of -20 stays, as the tag names just xpos.
  EXPECT_NEAR(straight[2].x, 270, 1);
  EXPECT_EQ(straight[29], (Vec2{0, -20}));
  const std::vector<Vec2> eased = Track("[Ren xpos=300 time=500 accel=-1]", 31);
  // The eased move has covered 8 where the straight one had covered 30, so it starts slowly, yet
  // it ends exactly on 300.
  EXPECT_EQ(eased[2].x, 8);
  EXPECT_EQ(eased[30].x, 300);
  // A place word beats xpos: 左 gives -142, not 7.
  EXPECT_EQ(Track("[Ren xpos=7 左]", 1)[0].x, -142);

  // One unreadable number discards the whole tag, so the new dress is not put on either.
  Play("[Ren 正装 xpos=far]");
  EXPECT_TRUE(Logged("malformed"));
  EXPECT_EQ(Who("Ren").look.dress, "私服");
}

TEST_F(CharacterTag, OverlappingShakesReturnToOneRest) {
  Stand();
  // A shake moves this inner object, not the character's own place, which is why PlaceOf is
  // unchanged at the end.
  const Object& base = *Who("Ren").figure.body->Find("base");
  const Vec2 rest = base.position;
  Begin("[Ren ガクガク大 time=200]");
  // The second shake has to start while the first holds the base off its rest. If it took the
  // current position for the rest, the base would end up beside it.
  game.Until([&] { return base.position != rest; });
  Begin("[Ren ガクガク]");
  // Longer than the 200 ms asked of the first shake, 12 frames, so that the narrow bounds below
  // apply to the second.
  game.Wait(20);
  int displaced = 0;
  for (int frame = 0; frame < 900; ++frame, game.Wait()) {
    const Vec2 offset = base.position - rest;
    ASSERT_TRUE(offset.x >= -3 && offset.x <= 2 && offset.y >= -3 && offset.y <= 2);
    displaced += offset != Vec2{};
  }
  // Guards against a shake that has quietly stopped, which would pass the bounds above with an
  // offset of zero.
  EXPECT_GT(displaced, 800);
  // In all 20 + 900 + 81 = 1001 frames have passed since the second shake began.
  game.Wait(81);
  EXPECT_EQ(base.position, rest);
  EXPECT_EQ(PlaceOf("Ren"), Vec2{});
}

TEST_F(CharacterTag, ALookCrossFadesAndKeepsFacePlaceAndLayer) {
  Stand("左 照笑");
  Play("[Theo 私服 正面 右 出]");
  const Task change = Begin("[Ren 正装 xpos=-200 time=166]");
  game.Wait(6);
  // During the change both bodies stand side by side in the order, below Theo, so the new look
  // takes over the layer of the old one.
  EXPECT_THAT(Bodies(), ElementsAre("ren1_body", "ren2_body", "theo1_body"));
  // 166 ms are a little under 10 frames, and five steps are done after six waits: 5 / 9.94 is
  // about 0.5. The old figure loses what the new one gains.
  EXPECT_NEAR(Who("Ren").incoming.Alpha(), 5 / 9.94, 0.01);
  EXPECT_NEAR(AlphaOf("Ren"), 1 - 5 / 9.94, 0.01);
  Finish(change);
  EXPECT_THAT(Bodies(), ElementsAre("ren2_body", "theo1_body"));
  EXPECT_EQ(PlaceOf("Ren").x, -200);
  EXPECT_EQ(ExpressionOf(Who("Ren").figure.face), (Expression{1, 1}));

  // With this default at zero, a change without a time of its own shows the new look fully in its
  // first frame. Its face must already carry the smile then, or the neutral one would flash up.
  stage.beginEndTransTime = 0;
  Begin("[Ren 私服 absolute=5]");
  EXPECT_EQ(Who("Ren").incoming.Alpha(), 1);
  EXPECT_EQ(SpriteAt(Who("Ren").incoming.face, "Canvas/chara/base/face/layer/eye"), "ren_eye-smile0");
  game.Wait();
  // The absolute number moves Ren from below Theo to above him.
  EXPECT_THAT(Bodies(), ElementsAre("theo1_body", "ren1_body"));
}

TEST_F(CharacterTag, ATagDuringAnEarlierOneLeavesOneWholeCharacterOrNone) {
  // The lines are begun in order without waiting for each other. bodies is what has to remain, and
  // x is Ren's place, 0 unless the last entry names another.
  struct Case {
    std::vector<const char*> lines;
    std::vector<std::string> bodies;
    float x = 0;
  };
  const char* enter = "[Ren 私服 正面 中 出右]";
  const Case cases[] = {
      {{enter, "[Ren 笑 出]"}, {"ren1_body"}},
      {{enter, "[Ren 右 出]"}, {"ren1_body"}, 142},
      {{"[Ren 私服 正面 立ち上がり]", "[Ren 右 出]"}, {"ren1_body"}, 142},
      {{enter, "[Ren 正装 出]"}, {"ren2_body"}},
      {{enter, "[Ren 正装 出]", "[Ren 私服 出]"}, {"ren1_body"}},
      {{enter, "[Ren 消]", "[Ren 左 出]"}, {"ren1_body"}, -142},
      {{enter, "[charaimage hide]", "[Ren 正装 正面 出]"}, {"ren2_body"}},
      {{"[Theo 私服 正面 中 出]", enter}, {"ren1_body"}},
      {{enter, "[Ren 消]"}, {}},
      {{enter, "[Ren 正装 出]", "[Ren 消]"}, {}},
      {{enter, "[Ren 正装 出]", "[allimage hide]"}, {}},
      {{enter, "[Ren 正装 出]", "[charaimage hide]"}, {}},
  };
  // 0 starts all lines in the same frame; 1 and 4 let the next tag fall into the middle of a fade
  // of about 30 frames.
  for (const int gap : {0, 1, 4}) {
    for (const auto& [lines, bodies, x] : cases) {
      SCOPED_TRACE(testing::PrintToString(lines) + ", frames apart: " + std::to_string(gap));
      stage.Restore({});
      for (const char* line : lines) {
        Begin(line);
        game.Wait(gap);
      }
      // Outlasts the longest course here, 立ち上がり with its 46 frames, even when the next tag starts
      // a few frames later.
      game.Wait(90);
      ASSERT_EQ(Bodies(), bodies);
      // One face for each body: a replaced figure must take its face with it.
      EXPECT_EQ(FaceObjects(), std::ssize(bodies));
      if (bodies.empty()) continue;
      EXPECT_EQ(AlphaOf("Ren"), 1);
      EXPECT_EQ(PlaceOf("Ren"), (Vec2{x, 0}));
    }
  }
}

TEST_F(CharacterTag, AnEntryRemovesWhoeverIsRecordedAtItsPlace) {
  Stand("右");
  Play("[Ren 消]");
  Play("[Ren 出]");
  // This entry names no place, so Ren is shown in the middle, while 右 remains his recorded place.
  // Theo can therefore enter the middle without removing him, but Noel, who enters at 右, does
  // remove him.
  EXPECT_EQ(PlaceOf("Ren").x, 0);
  Play("[Theo 私服 正面 中 出 back]");
  EXPECT_THAT(Bodies(), ElementsAre("theo1_body", "ren1_body"));
  Play("[Noel 私服 正面 右 出]");
  EXPECT_THAT(Bodies(), ElementsAre("theo1_body", "noel1_body"));

  // With the mode off, two characters may share a place: Ren enters at 右 beside Noel, and
  // absolute=1 puts him second in the order.
  stage.cast.samePositionCharaDeleteMode = false;
  Play("[Ren 右 出 absolute=1]");
  EXPECT_THAT(Bodies(), ElementsAre("theo1_body", "ren1_body", "noel1_body"));
}

TEST_F(CharacterTag, TheWindowFaceSharesNoPlaceAndObeysItsSetting) {
  Stand();
  const Bitmap without = game.Picture();
  // A tag with 顔 shows just the head in the text window, so no body joins the stage and the place
  // word removes nobody.
  Play("[Theo 私服 正面 右 顔]");
  EXPECT_THAT(Bodies(), ElementsAre("ren1_body"));
  EXPECT_NEAR(Difference(game.Picture(), without), 0.035, 0.01) << "the head stays within its medallion";

  // The setting takes effect on the next frame, without a new tag: the picture is almost the one
  // without the face.
  ReaderSettings::faceON = false;
  game.Wait();
  EXPECT_LT(Difference(game.Picture(), without), 0.002);
  Play("[Theo 消]");
  // After its exit the window face leaves nothing that would keep Theo from entering as a whole
  // figure.
  Play("[Theo 左 出]");
  EXPECT_THAT(Bodies(), ElementsAre("ren1_body", "theo1_body"));
}

TEST_F(CharacterTag, PreloadsServeOnlyTheLookTheyWereMadeFor) {
  PlayControls::enterkey = true;
  // The scan passes over the comment line and stops at the choice, so Noel is not loaded and two
  // bodies wait in the layer.
  Preload({"; note", "[Ren 正装 正面 出]", "[Theo 私服 正面 左 笑]", "[select]", "[Noel 私服 正面]"});
  EXPECT_FALSE(PlayControls::enterkey);
  EXPECT_EQ(stage.characters->preloadLayer->ChildCount(), 2);
  // Kept to compare identity later: the entry has to use these very objects, not equal copies.
  const Handle<Object> body = Who("Theo").preloadedBodies.at(0).object;
  const Handle<Object> face = Who("Theo").preloadedFaces.at(0).object;
  EXPECT_FALSE(body->IsActive());
  // Preloading must not touch the current look, or a later tag that names just a part of it would
  // start from the wrong one.
  EXPECT_EQ(Who("Theo").look, Look{});

  Play("[Theo 私服 正面 左 笑 出]");
  // The waiting body was made for 正装, and this tag asks for 私服, so Ren gets ren1_body and not the
  // preloaded one.
  Stand();
  EXPECT_EQ(Who("Theo").figure.body, body);
  EXPECT_EQ(Who("Theo").figure.face, face);
  EXPECT_THAT(Bodies(), ElementsAre("theo1_body", "ren1_body"));

  // A new preload also discards what the last one left unused. A change of expression and an exit
  // need no body, and the text ends the scan before Noel.
  Preload({"[Theo 怒]", "[Ren 消]", "A text.", "[Noel 私服 正面]"});
  EXPECT_EQ(stage.characters->preloadLayer->ChildCount(), 0);
  EXPECT_EQ(FaceObjects(), 2);
}

TEST_F(CharacterTag, AStandingCharacterIsItsOwnTemplateWhenItsLookIsForgotten) {
  Stand("笑");
  const TexturePtr oldFace = Who("Ren").figure.body->GetBelow<RawImage>()->texture;
  // Begun and not awaited: Ren is still standing when the next entry comes without a dress, and
  // the figure on the stage serves as the model.
  Begin("[charaimage hide]");
  Play("[Ren 右 出]");
  game.Wait(10);
  EXPECT_THAT(Bodies(), ElementsAre("ren1_body"));
  // The new figure needs a face texture of its own, since the old one goes away with the figure
  // that is leaving.
  EXPECT_NE(Who("Ren").figure.body->GetBelow<RawImage>()->texture, oldFace);
  EXPECT_EQ(SpriteAt(Who("Ren").figure.face, "Canvas/chara/base/face/layer/eye"), "ren_eye-smile0");
}

TEST_F(CharacterTag, PictureBodiesAndMissingTemplates) {
  // The key is name, dress and pose run together. One entry leads to a plain picture, the other to
  // a template that does not exist.
  stage.cast.CharaImageDic["Ren私服正面"] = "marguerite_everyday.png";
  stage.cast.CharaImageDic["Theo私服正面"] = "nobody.object";
  PlayControls::skip = true;
  Preload({"[Theo 私服 正面 出]"});
  Play("[Theo 私服 正面 左 出]");
  // Noel has never been given a dress, so there is nothing to build; like Theo's missing template,
  // this leaves no body and does not stop the script.
  Play("[Noel 右 出]");
  Stand();
  EXPECT_THAT(Bodies(), ElementsAre("marguerite_everyday"));
}

TEST_F(CharacterTag, SharedBodiesTakeTheirSheets) {
  Play("[Marguerite 私服 正面 左 笑 出]");
  Play("[Marguerite 怒]");
  // The sheet taken at the entry stays in use: after 怒 this layer still shows a sprite of the
  // smile.
  EXPECT_EQ(SpriteAt(Who("Marguerite").figure.body, "base/face/layer/kao"), "marguerite_smile1");
  Play("[Barnaby 私服 正面 右 困 出]");
  EXPECT_THAT(Bodies(), ElementsAre("marguerite_everyday", "barnaby_everyday"));
  Object& body = *Who("Barnaby").figure.body;
  EXPECT_EQ(SpriteAt(body, "base/face/layer/layer04"), "barnaby_troubled4");

  // Lines stand for the entries of a layer and fields for the layers: field 1 fills layer01, field
  // 2 layer02. Lines beyond the last repeat the first, so layer01 gets a, c, a, a, a, a. The
  // second line has no field 2, so that entry of layer02 keeps barnaby_smile2. layer03 has no
  // field in the first line and is switched off.
  ApplyCommonSheet(body, CharaTemplateType::CommonTypeB, "../chara/ren1_body,a,b\r\nignored,c");
  EXPECT_EQ(SpriteAt(body, "base"), "");
  EXPECT_THAT(body.FindDeep("layer01")->Get<ChangeEXTRAParts>()->parts2, ElementsAre("a", "c", "a", "a", "a", "a"));
  EXPECT_EQ(body.FindDeep("layer02")->Get<ChangeEXTRAParts>()->parts2[1], "barnaby_smile2");
  EXPECT_TRUE(body.FindDeep("layer02")->IsActive());
  EXPECT_FALSE(body.FindDeep("layer03")->IsActive());
}

TEST_F(CharacterTag, FiveHundredEntriesAndExitsLeaveNothingBehind) {
  const auto cycle = [&](int round) {
    const std::string name = std::array{"Ren", "Theo", "Marguerite", "Barnaby"}[round % 4];
    const std::string entry = "[" + name + " 私服 正面 出 time=50]";
    // Noel is preloaded but never enters, so each round also tests that unused preloads are given
    // up.
    Preload({entry, "[Noel 正装 正面 出]"});
    Play(entry);
    Play("[" + name + " 正装 time=50]");
    // Every third round ends by hiding everybody, the others by the character's own exit. As there
    // are four names, each one meets both ways in the course of twelve rounds.
    Play(round % 3 ? "[" + name + " 消右 time=50]" : "[charaimage hide time=50]");
    Preload({});
    resources::ReleaseUnused();  // the sprites of a chance blink
  };
  // One round for each name fills the caches first; otherwise their first load would count as a
  // leak.
  for (int round = 0; round < 4; ++round) cycle(round);
  const size_t objects = WorldRoot().Descendants().size();
  const int textures = Texture::LiveCount();
  for (int round = 0; round < 500; ++round) cycle(round);
  EXPECT_EQ(WorldRoot().Descendants().size(), objects);
  EXPECT_EQ(Texture::LiveCount(), textures);
}

TEST_F(CharacterTag, TemplatesAreDroppedOnlyBeyondTwenty) {
  Stand();
  const Handle<Object> face = TemplateCache::FaceObjCacheDic.at("ren1_face");
  // Ren's body and these 19 make 20, the largest number that is still kept.
  for (int i = 1; i < 20; ++i) TemplateCache::GetBodyObjCache(std::to_string(i) + ".png");
  EXPECT_EQ(Finish(stage.Start(stage.CacheClear())), 2);
  EXPECT_TRUE(face);

  // The twenty-first body tips the scale, and then everything is dropped, the faces too. The
  // handle turning false shows that the template is really gone and not just out of the map.
  TemplateCache::GetBodyObjCache("ren2.object");
  Finish(stage.Start(stage.CacheClear()));
  EXPECT_FALSE(face);
  EXPECT_THAT(TemplateCache::BodyObjCacheDic, IsEmpty());
  // A new look after the clearing has to load its template afresh.
  Play("[Ren 正装]");
  EXPECT_THAT(Bodies(), ElementsAre("ren2_body"));
}

TEST_F(SceneTest, TheViewerShowsOneCharacterAtATime) {
  // The viewer starts with the entry of this index, the second one.
  QARVMainSystem::selectCharaNumber = 1;
  auto& viewer = screen.Add<CommonCharacterBustUpShow>();
  // The second entry names its face file and expression, the first leaves both to be derived: ren1
  // leads to ren1_face. The extension is recognised in capitals as well.
  viewer.fileList = {{"ren1"}, {"kaspar2.OBJECT", "kaspar_front_festive_face.object", 4}, {"photo.png"}};
  viewer.CharaCreateParent = viewer.FaceCreateParent = screen;
  game.Wait();
  EXPECT_EQ(viewer.obj->name, "kaspar2");
  EXPECT_EQ(ExpressionOf(viewer.faceobj).face, 4);
  // The body shows the texture that the face's own renderer draws into, so the two have to be
  // paired anew with each change.
  EXPECT_EQ(viewer.obj->GetBelow<RawImage>()->texture, viewer.faceobj->GetBelow<CharacterRenderer>()->rt);

  // An index outside the list clears the screen, body and face alike.
  viewer.ChangeBustUp(99);
  EXPECT_EQ(screen.ChildCount(), 0);
  // One step on from 99 is past the last index 2 and leads to 0, not to 100 % 3 = 1. One step back
  // from 0 leads to 2.
  viewer.ChangeBustUpAddNum(1);
  EXPECT_EQ(viewer.faceobj->name, "ren1_face");
  viewer.ChangeBustUpAddNum(-1);
  EXPECT_EQ(viewer.fileNo, 2);
}

}  // namespace
}  // namespace orchard
