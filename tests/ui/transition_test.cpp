/*
 * Plays stage transitions on flat colours, so that a single pixel tells which picture is in front.
 * Change freezes the current colour and repaints the stage behind it, Reveal starts the
 * transition, and Finish runs frames until it is over; they are meant to be called in that order.
 * The last test checks the cut-out effect by itself, on a ramp from dark to light.
 */
#include "ui/transitions/transition.h"

#include "engine/picture_scene.h"
#include "support/scene_test.h"
#include "ui/transitions/ui_transition.h"

namespace orchard {
namespace {

class RuleTransition : public SceneTest {
 protected:
  RuleTransition() { scenery.color = kRed; }

  // Freezes the stage, and repaints it underneath.
  void Change(Color next) {
    view.transition.Owner().SetActive(true);
    // The freeze must be finished before the colour changes, or the new colour could end up in the
    // frozen picture.
    Finish(director.Start(view.transition.SetPrevRenderTexture()));
    view.transition.Owner().SetActive(false);
    scenery.color = next;
  }

  Task Reveal(std::string rule, int milliseconds) {
    view.transition.Owner().SetActive(true);
    view.alphaTransition.SetActive(true);
    return director.Start(view.transition.StartTransition(std::move(rule), kClear, milliseconds));
  }

  // Returns how many frames the task still took. The limit turns a task that does not end into a
  // wrong count instead of a hang.
  int Finish(const Task& task) {
    int frames = 0;
    for (; !task.Done() && frames < 1000; ++frames) game.Wait();
    return frames;
  }

  Color Middle() const { return game.Picture().At(360, 640); }
  Color Corner() const { return game.Picture().At(5, 5); }

  // Read through the lambda given to the view, so a test can set it in the middle of a transition.
  bool skip = false;
  Component& director = screen.Add<Component>();
  // Declared before the view, whose initialiser uses it.
  Graphic& scenery = screen.AddChild("Stage").Add<Graphic>();
  StageView view = BuildStageView(screen, scenery.Owner(), [this] { return skip; });
};

TEST_F(RuleTransition, RevealsTheNewPictureWhereTheRuleIsDarkest) {
  // The second round starts from the blue that the first has ended on.
  for (const auto& [from, to] : {std::pair{kRed, kBlue}, {kBlue, kGreen}}) {
    Change(to);
    const Task reveal = Reveal("rule_circle", 1000);
    EXPECT_THAT(Middle(), LooksLike(from));
    game.Wait(30);
    // After 30 of about 61 frames the middle has turned and the corner has not, so the rule and
    // not a plain fade decides where the new picture appears.
    EXPECT_THAT(Middle(), LooksLike(to));
    EXPECT_THAT(Corner(), LooksLike(from));
    EXPECT_NEAR(30 + Finish(reveal), 61, 1);
    EXPECT_THAT(Corner(), LooksLike(to));
  }
}

TEST_F(RuleTransition, CrossFadesWithoutARuleAndEndsOnASkip) {
  Change(kBlue);
  const Task reveal = Reveal("no_such_rule", 1000);
  game.Wait(31);
  // An unknown rule falls back to an even fade: halfway, red and blue are mixed in equal parts.
  EXPECT_THAT(Corner(), LooksLike(Color{0.5f, 0, 0.5f}));
  skip = true;
  EXPECT_EQ(Finish(reveal), 1);
  // A skip still leaves the transition in its final state, not where it was interrupted.
  EXPECT_EQ(view.transition.material->numbers["_AlphaRange"], 1);
}

// A negative time ends in a single frame, but the rule's mask has been set by then.
TEST_F(RuleTransition, WithoutATimeEndsAfterTheLoadingFrame) {
  EXPECT_EQ(Finish(Reveal("rule_wipe", -1)), 1);
  EXPECT_TRUE(view.transition.material->textures["_MaskTex"]);
}

TEST_F(RuleTransition, AStoppedFreezeGivesTheCameraBack) {
  // Stopped straight after its start, the freeze must not keep the camera: the later green has to
  // reach the screen.
  director.Start(view.transition.SetPrevRenderTexture()).Stop();
  scenery.color = kGreen;
  EXPECT_THAT(Middle(), LooksLike(kGreen));
}

using CutOut = SceneTest;

TEST_F(CutOut, ShowsWhatIsDarkerThanTheRange) {
  auto& image = screen.AddChild("Picture").Add<RawImage>();
  auto& cutOut = image.Owner().Add<UITransition>();
  const auto ramp = [](int x, int) { return Color{x / 255.0f, 1, 1}; };
  cutOut._tex = std::make_shared<Texture>(PaintBitmap(256, 1, ramp));
  cutOut._rendertex = std::make_shared<Texture>(Vec2{256, 4});
  // Green is full all along the ramp, so it tells whether the picture is there, whatever red is.
  const auto shown = [&](int x) { return game.Picture().At(x, 640).g > 0.5f; };
  game.Wait();

  image.material = cutOut._material;
  cutOut.SetRange(0.5f);
  EXPECT_TRUE(shown(280));
  EXPECT_FALSE(shown(440));

  // The second way needs no material: UpdateMaskCutout draws the cut picture into a texture, which
  // is then shown plainly.
  image.material = nullptr;
  image.texture = cutOut._rendertex;
  cutOut.UpdateMaskCutout(0.8f);
  EXPECT_TRUE(shown(440));
  EXPECT_FALSE(shown(700));
}

}  // namespace
}  // namespace orchard
