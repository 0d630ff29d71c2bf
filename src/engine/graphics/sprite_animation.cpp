/*
 * Plays key-framed animations as a routine that poses the pieces once a frame. Starting one ends
 * the one before, and a run that reaches its end hides the pieces before it tells `onPlayEnd`.
 */
#include "engine/graphics/sprite_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace orchard {

// Finds the first key after `frame` and blends from the one before it: keys {0, 0} and {10, 5}
// give 2 at frame 4. Of two keys on one frame the later wins, which makes a jump without dividing
// by zero. `keys` must not be empty.
float Curve::At(float frame) const {
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, (frame - last.frame) / (next->frame - last.frame));
}

void SpriteAnimationPlayer::Play(int number, int times) {
  if (number < 0 || number >= std::ssize(animations))
    return log::Error("{} has no animation {}", Owner().Path(), number);
  StopRoutines();
  // A stopped run does not reach its own hiding of the pieces.
  HidePieces();
  playing_ = Start(Run(animations[number], times));
}

void SpriteAnimationPlayer::OnEnable() {
  if (playWhenShown) Play(0);
}

Routine<> SpriteAnimationPlayer::Run(SpriteAnimation animation, int times) {
  // Two times 30 frames run `frame` from 0 up to 60, and the remainder starts the second round at
  // 0 again.
  for (float frame = 0; times == 0 || frame < animation.frames * times; frame += speed) {
    Pose(animation, std::fmod(frame, animation.frames));
    co_await NextFrame();
  }
  HidePieces();
  const auto notice = onPlayEnd;  // it may remove itself
  if (notice && !notice()) Owner().SetActive(false);
}

void SpriteAnimationPlayer::Pose(const SpriteAnimation& animation, float frame) {
  for (size_t i = 0; i < animation.pieces.size(); ++i) {
    if (i == images_.size()) images_.emplace_back(Owner().AddChild("Piece", at::Size(0, 0)).Add<Image>());
    const SpriteAnimation::Piece& piece = animation.pieces[i];
    Image& image = *images_[i];
    image.sprite = piece.sprite;
    image.color = piece.color * kWhite.WithAlpha(piece.alpha.At(frame));
    image.SetNativeSize();
    Object& object = image.Owner();
    object.position = {piece.x.At(frame), piece.y.At(frame)};
    object.scale = Vec2{1, 1} * piece.scale.At(frame);
    object.rotation.z = piece.turn.At(frame);
    object.SetActive(true);
  }
}

void SpriteAnimationPlayer::HidePieces() {
  for (const auto& image : images_) {
    if (image) image->Owner().SetActive(false);
  }
}

}  // namespace orchard
