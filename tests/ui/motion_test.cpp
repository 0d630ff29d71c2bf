/*
 * Steps motion components one frame at a time and compares the values they leave on an object with
 * exact lists. Enable restarts whatever sits on the shared object, and Record waits a frame before
 * it reads, so the first value in a list is the state after one frame and not before it.
 * Components that hold up input do so through the shared Config::upDateStop, which several tests
 * check is let go.
 */
#include "core/config.h"
#include "support/scene_test.h"
#include "ui/kit/kit.h"
#include "ui/motion/auto_move.h"
#include "ui/motion/auto_transform.h"
#include "ui/motion/group_fades.h"
#include "ui/motion/sprite_changers.h"
#include "ui/motion/timed_switches.h"

namespace orchard {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Components are set up on a hidden object, and start when it is shown.
class Motion : public SceneTest {
 protected:
  Motion() { object.SetActive(false); }

  // Hiding first makes this work on an object that is already shown, as in a second round: there
  // has to be a change from hidden to shown.
  void Enable() {
    object.SetActive(false);
    object.SetActive(true);
  }
  template <typename Read>
  auto Record(int frames, const Read& read) {
    std::vector<decltype(read())> values;
    for (int i = 0; i < frames; ++i) {
      game.Wait();
      values.push_back(read());
    }
    return values;
  }

  // Initialised before the constructor's body hides it. The gauge's expected offsets are worked
  // out from this size.
  Object& object = screen.AddChild("Moving", at::Size(200, 80));
};

// The first frame leaves alpha at 0, so without a delay the end comes in frame 1 + 100 + 1 = 102,
// and with a delay of 10 in frame 111. Running both on one component shows that enabling starts it
// afresh.
TEST_F(Motion, ADefaultFadeTakes101StepsAndHoldsThePadMeanwhile) {
  auto& image = object.Add<Image>();
  image.color.a = 0;
  auto& fade = object.Add<AlphaMotion>();
  fade._image = true;
  fade.motiontype = AlphaMotion::kShow;
  for (const int delay : {0, 10}) {
    fade.delay = delay;
    Enable();
    // A delay of 0 still spends one frame before the first step.
    game.Wait(std::max(delay, 1));
    EXPECT_EQ(image.color.a, 0);
    game.Wait(100);
    EXPECT_FALSE(fade.GetAnimationEnd());
    game.Wait();
    // Input is still held in the frame that ends the fade and is released one frame later.
    EXPECT_TRUE(fade.GetAnimationEnd() && Config::upDateStop);
    game.Wait();
    EXPECT_FALSE(Config::upDateStop);
  }
}

TEST_F(Motion, ALoopTurnsAtItsBoundsAndATwinJoinsInStep) {
  auto& group = object.Add<GroupAlpha>();
  group.alpha = 0.5f;
  auto& fade = object.Add<AlphaMotion>();
  fade._canvasgroup = true;
  fade.motiontype = AlphaMotion::kLoop;
  fade.alphaMin = fade.addalpha = 0.25f;
  fade.alphaMax = 0.875f;
  // Copied while the original is hidden, so neither has begun to move.
  Object& twin = Instantiate(object, screen);
  twin.Get<AlphaMotion>()->inheritance = true;
  twin.Get<AlphaMotion>()->inheritanceObject = object;
  Enable();
  // The third step would reach 1 but stops at the bound of 0.875 and turns. Quarters and eighths
  // are exact in binary, so plain equality is enough.
  EXPECT_THAT(Record(4, [&] { return group.alpha; }), ElementsAre(0.5f, 0.75f, 0.875f, 0.625f));
  twin.SetActive(true);
  // Read before another frame passes: the twin has to take over both the value and the downward
  // direction on being shown.
  EXPECT_EQ(twin.Get<GroupAlpha>()->alpha, 0.625f);
  EXPECT_LT(twin.Get<AlphaMotion>()->GetAddAlpha(), 0);
  EXPECT_THAT(Record(3, [&] { return group.alpha; }), ElementsAre(0.375f, 0.25f, 0.5f));
  EXPECT_FALSE(Config::upDateStop);
}

TEST_F(Motion, AFadingPanelHidesItselfAndComesBack) {
  kit::FadingPanel& panel = kit::Fading(object, 4);
  // Stands in -1 for a hidden panel, which an alpha of 0 alone would not reveal.
  const auto alpha = [&] { return object.IsActive() ? object.Get<GroupAlpha>()->alpha : -1; };
  for (int round = 0; round < 2; ++round) {
    panel.Show();
    // Four frames make steps of a quarter. The first frame after Show still reads 0, while the
    // first after Hide has already taken a step, and where 0 would come the panel is hidden
    // instead.
    EXPECT_THAT(Record(6, alpha), ElementsAre(0, 0.25f, 0.5f, 0.75f, 1, 1));
    panel.Hide();
    EXPECT_THAT(Record(4, alpha), ElementsAre(0.75f, 0.5f, 0.25f, -1));
    EXPECT_FALSE(Config::upDateStop);
  }
}

// A delay of n shows in reading n + 1: A in the first, B in the third, and C goes in the fourth. B
// is missing from the start although nothing here hides it, so the component hides what it is
// going to show.
TEST_F(Motion, TimedSwitchesActOnTheirFrames) {
  const std::vector<Handle<Object>> parts{screen.AddChild("A"), screen.AddChild("B"), screen.AddChild("C")};
  auto& shower = object.Add<ObjectActive>();
  shower.obj = {parts[0], parts[1]};
  shower.delayframe = {0, 2};
  auto& hider = object.Add<ObjectInactive>();
  hider.obj = {parts[2]};
  hider.delayframe = {3};
  auto& timer = object.Add<AutoDisable>();
  timer.time = 500;
  timer.noStartDisable = true;
  Enable();
  const auto shown = [&] {
    std::string names;
    for (const auto& part : parts) names += part->IsActive() ? part->name : "";
    return names;
  };
  EXPECT_THAT(Record(4, shown), ElementsAre("AC", "AC", "ABC", "AB"));
  EXPECT_FALSE(shower.GetCanUpDate());
  game.Wait(25);
  // A time of 500 keeps the object through frame 4 + 25 + 1 = 30 and hides it in the next.
  EXPECT_THAT(Record(2, [&] { return object.IsActive(); }), ElementsAre(true, false));
}

TEST_F(Motion, SpritesCycleAtTheirOwnSizesOnceTheLanguageIsLoaded) {
  // The sprites have no texture; their sides tell them apart through the object's size.
  const auto sprite = [](float side) { return std::make_shared<Sprite>(Sprite{.size = {side, side}}); };
  object.Add<Image>();
  auto& cycle = object.Add<AutoSpriteChengeAnimation>();
  cycle.anim = {sprite(10), sprite(20)};
  cycle.animTimeFrame = {2, 3};
  bool loading = true;
  object.Add<CanvasGroupAutoLoadSceneAlpha>([&] { return loading; });
  Enable();
  // The first sprite lasts two frames and the second three, then the cycle begins again.
  EXPECT_THAT(Record(6, [&] { return object.size.x; }), ElementsAre(10, 10, 20, 20, 20, 10));
  EXPECT_EQ(object.Get<GroupAlpha>()->alpha, 0);
  loading = false;
  game.Wait();
  EXPECT_EQ(object.Get<GroupAlpha>()->alpha, 1);

  // With a null sprite as the only choice, the image is switched off.
  object.Add<AutoOnEnableChangeSprite>().sprites = {nullptr};
  Enable();
  EXPECT_FALSE(object.Get<Image>()->IsEnabled());
}

// The mask moves by the part that is not filled: at 0.25 that is 200 * 0.75 = 150 across or 80 *
// 0.75 = 60 up or down. The fill is moved back by as much, so its place on the screen equals the
// object's.
TEST_F(Motion, AGaugeSlidesItsMaskAndLeavesItsFillInPlace) {
  using enum GaugeMaskScript::Type;
  GaugeMaskScript& gauge = kit::Gauge(object, "Gauge", at::Fill());
  gauge.value = 0.25f;
  Enable();
  for (const auto& [type, mask] : {std::pair(LeftToRight, Vec2{-150, 0}),
                                   {RightToLeft, {150, 0}},
                                   {TopToBottom, {0, -60}},
                                   {BottomToTop, {0, 60}}}) {
    gauge.type = type;
    game.Wait();
    EXPECT_EQ(gauge.Owner().position, mask);
    EXPECT_EQ(gauge.targets[0]->WorldRect(), object.WorldRect());
  }
}

TEST_F(Motion, MovesFollowTheirCurvesLegsAndPauses) {
  struct Case {
    const char* name;
    void (*set)(AutoMove&);
    std::vector<float> xs;
  };
  // A move of 64 in 4 frames goes by 16. Eased, a quarter of the time gives 3/16 - 2/64 = 0.15625
  // of the way, which is 10, and three quarters give 54. With both loops set neither runs, and the
  // object stays at the end.
  const Case cases[] = {
      {"straight", [](AutoMove&) {}, {0, 16, 32, 48, 64, 64}},
      {"eased", [](AutoMove& m) { m.smoothStep = true; }, {0, 10, 32, 54, 64}},
      {"reversed", [](AutoMove& m) { m.reverse = true; }, {64, 48, 32, 16, 0}},
      {"no time", [](AutoMove& m) { m.time = 0; }, {64}},
      {"first at the end", [](AutoMove& m) { m.firstPosIsEndPos = true; }, {64, 64}},
      {"both loops hold", [](AutoMove& m) { m.loop = m.reverseloop = true; }, {0, 16, 32, 48, 64, 64, 64}},
      {"no legs allowed", [](AutoMove& m) { m.loopDelayTiming = 0; }, {0, 0, 0}},
      {"loop with a long pause",
       [](AutoMove& m) { m.loop = true, m.loopDelayFrame = 1; },
       {0, 16, 32, 48, 64, 0, 0, 0, 16}},
      {"back and forth",
       [](AutoMove& m) { m.reverseloop = true, m.time = 2, m.delayFrame = 2, m.loopDelayTiming = 9; },
       {0, 32, 64, 32, 0, 0, 0, 0, 32}},
  };
  for (const auto& [name, set, xs] : cases) {
    object.SetActive(false);
    object.position = {};
    auto& move = object.Add<AutoMove>();
    // Makes time count in frames. Without it, as in the test of the spring, 1000 lasts 61 frames.
    move.calculationFrameRate = true;
    move.time = 4;
    move.endposx = 64;
    set(move);
    Enable();
    EXPECT_THAT(Record(static_cast<int>(xs.size()), [&] { return object.position.x; }), ElementsAreArray(xs)) << name;
    // Otherwise the next case would have two components moving the same object.
    DestroyComponent(move);
  }
}

TEST_F(Motion, ASpringNearsItsEndWithoutPassingItAndASlideHidesTheObject) {
  auto& move = object.Add<AutoMove>();
  move.smoothDamp = true;
  move.time = 1000;
  move.endposy = 100;
  move._disableOnObject = screen.AddChild("Afterwards");
  // Hidden by hand, so that only the slide at the end can have shown it.
  move._disableOnObject->SetActive(false);
  Enable();
  const auto ys = Record(60, [&] { return object.position.y; });
  // Sorted heights mean the spring does not swing back at any point.
  EXPECT_TRUE(std::ranges::is_sorted(ys));
  EXPECT_NEAR(ys[14], 59.4, 0.1);
  EXPECT_FALSE(move.GetMovePosEnd());
  game.Wait();
  EXPECT_TRUE(move.GetMovePosEnd());

  // Reuses the same component for a second move, which must land exactly on its target, then swap
  // the two objects.
  move.AutoMoveDisable(-223, 202, 200);
  game.Wait(12);
  EXPECT_EQ(object.position, (Vec2{-223, 202}));
  EXPECT_TRUE(!object.IsActive() && move._disableOnObject->IsActive());
}

// From 350 to 10 the shorter way is 20 forward, so the angle passes 360 to 370 and is written as
// 10 only in the frame after. On the way back it starts at 10 and heads 20 down, reaching 0 after
// one step.
TEST_F(Motion, TurnsTakeTheShorterWayAndScalesEndExactly) {
  auto& turn = object.Add<AutoAngle>();
  auto& grow = object.Add<AutoScale>();
  turn.calculationFrameRate = grow.calculationFrameRate = true;
  turn.time = grow.time = 2;
  object.rotation.z = 350;
  turn.endanglez = 10;
  grow.endscalex = 2;
  Enable();
  // Packs angle and scale into one value, so that a list compares both frame by frame.
  const auto read = [&] { return Vec2{object.rotation.z, object.scale.x}; };
  EXPECT_THAT(Record(4, read), ElementsAre(Vec2{350, 1}, Vec2{360, 1.5f}, Vec2{370, 2}, Vec2{10, 2}));
  turn.endanglez = 350;
  turn.StartAutoAngle(0, 0, 10);
  EXPECT_THAT(Record(2, read), ElementsAre(Vec2{10, 2}, Vec2{0, 2}));
}

}  // namespace
}  // namespace orchard
