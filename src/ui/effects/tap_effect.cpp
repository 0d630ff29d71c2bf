/*
 * Marks presses and drags with short bursts of petals and stars, played from a fixed pool of
 * slots. OnCreate builds one inactive template and copies it into the pool. Each update turns the
 * pointer into window pixels, and Place takes the next slot in turn, moves it there and restarts
 * its animation. SaveX and SaveY are shared between the two: they say whether a press is held and
 * where its last mark lies.
 */
#include "ui/effects/tap_effect.h"

#include "engine/graphics/display.h"
#include "engine/input/input.h"
#include "engine/storage/resources.h"
#include "ui/kit/theme.h"

namespace orchard {
namespace {

constexpr float kDragPixels = 2;
// Positions pass through world units on their way here.
constexpr float kRoundingError = 0.01f;
constexpr float kDragScale = 0.3f;
constexpr int kPetals = 5;
constexpr int kFrames = 26;

// Fast at first, then slowing down.
Curve Spreading(float from, float to) {
  // For a span from 10 to 62 the keys are 33.4 at frame 4, 50.56 at frame 10 and 62 at the last
  // frame.
  return {{0, from}, {4, Lerp(from, to, 0.45f)}, {10, Lerp(from, to, 0.78f)}, {kFrames, to}};
}

// A blossom opens and lets go of its petals. It has no ring: over a panel that the tap opens, or a picture that is
// still coming, a ring would read as something loading.
SpriteAnimation Blossoming() {
  const Curve fade{{0, 1}, {12, 0.9f}, {kFrames, 0}};
  SpriteAnimation animation{.frames = kFrames};
  for (int i = 0; i < kPetals; ++i) {
    const float angle = 360.0f * i / kPetals;
    // The y axis of a pure rotation is the unit vector of that direction: petals fly at steps of
    // 72 degrees, and the stars 36 degrees further, in the gaps.
    const Vec2 outwards = Affine::From({}, {.z = angle}, {1, 1}).yAxis;
    const Vec2 between = Affine::From({}, {.z = angle + 180.0f / kPetals}, {1, 1}).yAxis;
    animation.pieces.push_back({.sprite = resources::Sprite("effects/petal"),
                                .x = Spreading(outwards.x * 10, outwards.x * 62),
                                .y = Spreading(outwards.y * 10, outwards.y * 62),
                                .scale = {{0, 0.5f}, {6, 1}, {kFrames, 0.7f}},
                                .turn = {{4, angle}, {kFrames, angle - 70}},
                                .alpha = fade});
    animation.pieces.push_back({.sprite = resources::Sprite("effects/star"),
                                .x = Spreading(0, between.x * 80),
                                .y = Spreading(0, between.y * 80),
                                .scale = {{0, 0.04f}, {10, 0.16f}, {kFrames, 0.06f}},
                                .alpha = fade});
  }
  return animation;
}

Object& BuildTemplate(Object& parent) {
  Object& effect = parent.AddChild("TapMark", at::Size(0, 0));
  // The template stays hidden; Place activates the slot that it uses.
  effect.SetActive(false);
  effect.Add<TapEffectPut>();
  effect.AddChild("particle").Add<SpriteAnimationPlayer>().animations = {Blossoming()};
  return effect;
}

}  // namespace

void TapEffectPut::AnimeStart() {
  ChildObj = Owner().Find("particle");
  m_ssRoot = ChildObj->Get<SpriteAnimationPlayer>();
  m_ssRoot->Play(0);
  m_ssRoot->onPlayEnd = [this] { return callbackPlayEnd(); };
}

bool TapEffectPut::callbackPlayEnd() {
  m_ssRoot->onPlayEnd = nullptr;
  return true;
}

TapEffect& TapEffect::Instance() {
  if (!mInstance) mInstance = CreatePersistent("TapEffect").Add<TapEffect>();
  return *mInstance;
}

void TapEffect::OnCreate() {
  PutFolder = Owner();
  auto& layer = Owner().Add<Canvas>();
  layer.sortOrder = kit::kEffectOrder;
  layer.beyondFrame = true;
  sspjCamera = Owner().AddChild("TapEffectCamera").Add<Camera>();
  sspjCamera->canvas = PutFolder;
  Effect01 = BuildTemplate(Owner());
  for (int i = 0; i < max; ++i) EffectObj.emplace_back(Instantiate(*Effect01, *PutFolder));
}

void TapEffect::OnUpdate() {
  const Vec2 pixel = display::WorldToPixel(input::PointerPosition());
  mx = pixel.x;
  my = pixel.y;
  if (input::PointerDown()) Place(1);
  // Checked after the press, so a press and release within one update still leaves its mark, but
  // ends up as not held.
  if (input::PointerUp()) SaveX = SaveY = kNotHeld;
  const bool held = SaveX != kNotHeld && SaveY != kNotHeld;
  // The distance runs from the last mark, not the last frame, so slow drags add up. The limit is
  // 1.99, so that a move of 2 pixels that arrives as 1.995 still counts.
  if (held && (pixel - Vec2{SaveX, SaveY}).Length() > kDragPixels - kRoundingError) Place(kDragScale);
}

// Slots are used in a circle: the eleventh mark takes the first slot again, even if that one is
// still playing. Storing the position at the end is also what makes a press count as held.
void TapEffect::Place(float scale) {
  Object& slot = *EffectObj[NowCount];
  slot.SetActive(true);
  slot.SetWorldPosition(display::PixelToWorld({mx, my}));
  slot.scale = {scale, scale};
  slot.Get<TapEffectPut>()->AnimeStart();
  NowCount = (NowCount + 1) % max;
  SaveX = mx;
  SaveY = my;
}

}  // namespace orchard
