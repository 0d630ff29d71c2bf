/*
 * Counts updates to set off sparkle bursts over a picture animation, then removes the whole
 * object. BuildEyeCatch puts the player and the particle layer under one object, so that
 * destroying it ends both; the bursts are copies of a hidden template. The player does not share
 * the counter of the cues, so a change to the timing of one has to be matched in the other.
 */
#include "ui/effects/eye_catch.h"

#include "engine/graphics/sprite_animation.h"
#include "engine/storage/resources.h"
#include "ui/effects/sparkles.h"

namespace orchard {
namespace {

constexpr int kLastCountedFrame = 110;

struct Cue {
  int frame;
  Vec2 position;
  bool small;
};

// Cues may share a frame, as the two at 30 do, because OnUpdate goes through the whole list.
constexpr Cue kCues[] = {{0, {114, 0}, false},   {6, {-133, -199}, true}, {10, {-88, 121}, false},
                         {11, {-53, -25}, true}, {30, {68, 0}, true},     {30, {138, -162}, true}};

// An evening sky comes over the stage, and a sealed letter settles in a turning wreath.
SpriteAnimation Interlude() {
  // Shared by the wreath and the letter, which are gone at frame 102 while the sky fades until
  // 110.
  const Curve emblemFade{{4, 0}, {20, 1}, {88, 1}, {102, 0}};
  // Frames count from 0, so a last key at 110 needs 111 of them.
  return {.frames = kLastCountedFrame + 1,
          .pieces = {{.sprite = resources::Sprite("effects/eye_catch_sky"),
                      .alpha = {{0, 0}, {12, 1}, {96, 1}, {kLastCountedFrame, 0}}},
                     {.sprite = resources::Sprite("effects/eye_catch_wreath"),
                      .y = 60,
                      .scale = {{4, 0.8f}, {16, 0.96f}, {30, 1}},
                      .turn = {{4, 40}, {16, 14}, {30, 4}, {44, 0}},
                      .alpha = emblemFade},
                     {.sprite = resources::Sprite("effects/eye_catch_letter"),
                      .y = {{4, 150}, {16, 80}, {30, 60}},
                      .turn = {{4, 18}, {20, -9}, {36, -5}},
                      .alpha = emblemFade},
                     {.sprite = resources::Sprite("effects/eye_catch_title"),
                      .y = {{16, -320}, {34, -296}},
                      .alpha = {{16, 0}, {34, 1}, {88, 1}, {102, 0}}}}};
}

}  // namespace

void AiCatch::OnUpdate() {
  for (const Cue& cue : kCues) {
    if (cue.frame != framecount) continue;
    Object& particle = Instantiate(*particleObj, *targetLayer);
    particle.rotation = Owner().WorldRotation();
    particle.SetLocalPosition(cue.position);
    if (cue.small) particle.scale = {0.5f, 0.5f};
    // Shown last, so that the burst starts with its place, turn and scale already set.
    particle.SetActive(true);
  }
  // The value before the increment is compared: the first update sees 0 and the 112th sees 111,
  // the first above 110.
  if (framecount++ > kLastCountedFrame) Destroy(Owner());
}

Object& BuildEyeCatch(Object& parent) {
  const BuildScope scope;
  Object& eyeCatch = parent.AddChild("AiCatch");
  auto& player = eyeCatch.AddChild("Picture").Add<SpriteAnimationPlayer>();
  player.animations = {Interlude()};
  player.playWhenShown = true;

  auto& timing = eyeCatch.Add<AiCatch>();
  timing.particleObj = BuildSparkleBurst(eyeCatch);
  timing.particleObj->SetActive(false);
  timing.targetLayer = eyeCatch.AddChild("Particles", at::Centre(0, 60, 0, 0));
  timing.targetLayer->scale = {1.25f, 1.25f};
  return eyeCatch;
}

std::vector<TexturePtr> EyeCatchPictures(const Object& eyeCatch) {
  std::vector<TexturePtr> pictures;
  for (const SpriteAnimation& animation : eyeCatch.Find("Picture")->Get<SpriteAnimationPlayer>()->animations) {
    for (const SpriteAnimation::Piece& piece : animation.pieces) {
      if (piece.sprite) pictures.push_back(piece.sprite->texture);
    }
  }
  return pictures;
}

}  // namespace orchard
