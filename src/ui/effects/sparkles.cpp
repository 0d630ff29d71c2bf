/*
 * Copies hidden templates to random spots and lets the copies drift upwards. A sparkle is two
 * objects: kirakira02Particle places, scales and moves the outer one, while the inner one holds
 * the image and plays its own animation when enabled.
 */
#include "ui/effects/sparkles.h"

#include "engine/base/random.h"
#include "engine/graphics/sprite_animation.h"
#include "engine/storage/resources.h"

namespace orchard {
namespace {

constexpr int kSparkleFrames = 50;
constexpr int kRiseFrames = 70;
constexpr int kBurstSize = 4;
constexpr int kBurstGapFrames = 6;
constexpr float kBurstReach = 80;

void SetAlpha(Object& object, float alpha) {
  // Replaces the whole colour, so a tint set on the image is lost.
  if (auto* image = object.Get<Image>()) image->color = kWhite.WithAlpha(alpha);
}

// The handle is taken by value because the routine outlives the call; it turns false once the
// sparkle is destroyed, which ends the loop.
Routine<> Drift(Handle<Object> sparkle, float step) {
  while (sparkle) {
    sparkle->position.y += step;
    co_await NextFrame();
  }
}

// The picture is a child, so that its own motion adds to the burst's.
template <typename Animation>
Object& AddTemplate(Object& burst, std::string name, std::string_view picture) {
  Object& sparkle = burst.AddChild(std::move(name), at::Size(0, 0));
  sparkle.SetActive(false);
  auto& image = sparkle.AddChild("Light", at::Size(0, 0)).Add<Image>();
  image.sprite = resources::Sprite(picture);
  image.SetNativeSize();
  image.Owner().Add<Animation>();
  return sparkle;
}

}  // namespace

Routine<> kirakira01Animation::Animate() {
  const Curve turn{{0, 0}, {16, -180}, {kSparkleFrames, -360}};
  const Curve rise{{0, -100}, {15, 0}, {kRiseFrames, 200}};
  const Curve fade{{0, 0}, {10, 1}, {45, 1}, {kSparkleFrames, 0}};
  // The star is transparent from frame 50 on, though it rises until 70.
  for (int frame = 0; frame <= kRiseFrames; ++frame) {
    Owner().rotation.z = turn.At(frame);
    Owner().SetLocalPosition({Owner().LocalPosition().x, rise.At(frame)});
    SetAlpha(Owner(), fade.At(frame));
    co_await NextFrame();
  }
}

Routine<> kirakira02Animation::Animate() {
  const Curve fade{{0, 0}, {10, 1}, {18, 1}, {25, 0.59f}, {32, 1}, {40, 1}, {kSparkleFrames, 0}};
  for (int frame = 0; frame <= kSparkleFrames; ++frame) {
    SetAlpha(Owner(), fade.At(frame));
    co_await NextFrame();
  }
}

Routine<> kirakira02Particle::Burst() {
  // Sparkles appear 6 frames apart, at about frames 0, 6, 12 and 18 of the burst.
  for (int i = 0; i < kBurstSize; ++i) {
    Spawn();
    co_await Frames(kBurstGapFrames);
  }
}

void kirakira02Particle::Spawn() {
  // Draws from the first two templates, which is why Obj needs at least two; at() throws on a
  // shorter list.
  Object& sparkle = Instantiate(*Obj.at(random::Range(0, 2)), *targetLayer);
  sparkle.rotation = Owner().WorldRotation();
  sparkle.SetLocalPosition({random::Range(-kBurstReach, kBurstReach), random::Range(-kBurstReach, kBurstReach)});
  // At 0.5 to 1.5 units a frame, a sparkle drifts 35 to 105 units during the 70 frames of the
  // star's own rise.
  const float step = random::Range(0.5f, 1.5f);
  sparkle.scale = Vec2{1, 1} * random::Range(0.2f, 0.5f);
  sparkle.SetActive(true);
  Start(Drift(sparkle, step));
}

Object& BuildSparkleBurst(Object& parent, Vec2 position) {
  const BuildScope scope;
  Object& burst = parent.AddChild("SparkleBurst", at::Centre(position.x, position.y, 0, 0));
  auto& particles = burst.Add<kirakira02Particle>();
  particles.Obj = {AddTemplate<kirakira01Animation>(burst, "Star", "effects/star"),
                   AddTemplate<kirakira02Animation>(burst, "Glint", "effects/glint")};
  particles.targetLayer = burst.AddChild("Sparkles");
  return burst;
}

}  // namespace orchard
