#include "engine/input/input.h"
#include "support/scene_test.h"
#include "ui/effects/eye_catch.h"
#include "ui/effects/sparkles.h"
#include "ui/effects/tap_effect.h"

namespace orchard {
namespace {

using Effects = SceneTest;

TEST_F(Effects, SparklesFollowTheirCurvesAtEachShowing) {
  struct Moment {
    int frame;
    float turn, rise, starAlpha, glintAlpha;
  };
  auto& star = screen.AddChild("Star").Add<Image>();
  auto& glint = screen.AddChild("Glint").Add<Image>();
  star.Owner().Add<kirakira01Animation>();
  glint.Owner().Add<kirakira02Animation>();
  game.Wait(20);
  screen.SetActive(false);
  screen.SetActive(true);
  int frame = 0;
  for (const Moment& moment : {Moment{0, 0, -100, 0, 0},
                               {6, -67.5f, -60, 0.6f, 0.6f},
                               {25, -227.647f, 36.364f, 1, 0.59f},
                               {47, -344.118f, 116.364f, 0.6f, 0.3f},
                               {80, -360, 200, 0, 0}}) {
    game.Wait(moment.frame - std::exchange(frame, moment.frame));
    EXPECT_NEAR(star.Owner().rotation.z, moment.turn, 0.01) << frame;
    EXPECT_NEAR(star.Owner().position.y, moment.rise, 0.01) << frame;
    EXPECT_NEAR(star.color.a, moment.starAlpha, 0.001) << frame;
    EXPECT_NEAR(glint.color.a, moment.glintAlpha, 0.001) << frame;
  }
}

TEST_F(Effects, ABurstSpawnsFourSparklesThatKeepRising) {
  const Object& sparkles = *BuildSparkleBurst(screen).Find("Sparkles");
  game.Wait(18);
  EXPECT_EQ(sparkles.ChildCount(), 3);
  game.Wait(400);
  ASSERT_EQ(sparkles.ChildCount(), 4);
  for (const Object* sparkle : sparkles.Children()) EXPECT_GT(sparkle->position.y, 100);
}

TEST_F(Effects, TheEyeCatchCoversTheStageAndGoesOnItsLastFrame) {
  screen.Add<Graphic>();
  const Handle<Object> eyeCatch = Instantiate(BuildEyeCatch(TemplateShelf()), screen);
  game.Wait(50);
  EXPECT_LT(game.Picture().At(10, 10).r, 0.3f);
  game.Wait(61);
  ASSERT_TRUE(eyeCatch);
  EXPECT_EQ(eyeCatch->Find("Particles")->ChildCount(), 6);
  game.Wait();
  EXPECT_FALSE(eyeCatch);
}

class Taps : public SceneTest {
 protected:
  static void Button(bool down) { input::report::PointerButton(input::PointerButton::kPrimary, down); }
  void MoveTo(float x) {
    input::report::PointerMove({x, 100});
    game.Wait();
  }

  TapEffect& effect = TapEffect::Instance();
};

TEST_F(Taps, APressWithinOneFrameLeavesOneMarkThatFades) {
  const Bitmap blank = game.Picture();
  MoveTo(50);
  Button(true);
  Button(false);
  game.Wait();
  MoveTo(90);
  EXPECT_EQ(effect.NowCount, 1);
  EXPECT_NEAR((effect.EffectObj[0]->WorldPosition() - Vec2{50, 100}).Length(), 0, 0.01);
  EXPECT_FALSE(game.Picture().rgba == blank.rgba);
  game.Wait(30);
  EXPECT_TRUE(game.Picture().rgba == blank.rgba);
}

TEST_F(Taps, ADragLeavesSmallMarksAndTheNextPressIsFullSizeAgain) {
  MoveTo(0);
  Button(true);
  game.Wait();
  for (int x = 1; x <= 22; ++x) MoveTo(x);
  Button(false);
  EXPECT_EQ(effect.NowCount, 2);  // twelve marks in ten slots
  EXPECT_FLOAT_EQ(effect.EffectObj[2]->scale.x, 0.3f);
  game.Wait();
  game.TapAt({100, 100});
  EXPECT_FLOAT_EQ(effect.EffectObj[2]->scale.x, 1);
}

}  // namespace
}  // namespace orchard
