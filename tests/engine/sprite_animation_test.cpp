/*
 * Moves a dot by key frames and checks where it is in the second of two plays, and that its object
 * is hidden after the last.
 */
#include "engine/graphics/sprite_animation.h"

#include "engine/picture_scene.h"

namespace orchard {
namespace {

using SpriteAnimations = PictureScene;

TEST_F(SpriteAnimations, PlayAsOftenAsAskedAndThenReport) {
  auto& player = root.AddChild("Effect").Add<SpriteAnimationPlayer>();
  const SpritePtr dot = MakeSprite("dot", PaintBitmap(8, 8, [](int, int) { return kRed; }));
  player.animations = {{.frames = 10, .pieces = {{.sprite = dot, .x = {{0, 0}, {10, 200}}}}}};
  player.speed = 2;
  player.onPlayEnd = [] { return false; };
  player.Play(0, 2);
  // At speed 2, seven steps make 14 frames: frame 4 of the second play, at x = 4 * 20 = 80.
  Step(7);
  EXPECT_THAT(ColorAt({80, 0}), LooksLike(kRed));
  Step(2);
  EXPECT_TRUE(player.IsPlaying());
  // The tenth step completes 20 frames, two plays of ten.
  Step();
  EXPECT_FALSE(player.Owner().IsActive());
}

}  // namespace
}  // namespace orchard
