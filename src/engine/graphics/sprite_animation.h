// Key-framed animations of a few sprites, counted in frames.
#pragma once

#include <functional>

#include "engine/graphics/image.h"

namespace orchard {

// A value that runs straight from key to key, and rests before the first and after the last.
struct Curve {
  struct Key {
    float frame;
    float value;
  };

  Curve(float constant) : keys{{0, constant}} {}
  Curve(std::initializer_list<Key> ascending) : keys(ascending) {}

  float At(float frame) const;

  std::vector<Key> keys;
};

struct SpriteAnimation {
  struct Piece {
    SpritePtr sprite;
    Color color;
    Curve x = 0;
    Curve y = 0;
    Curve scale = 1;
    Curve turn = 0;
    Curve alpha = 1;
  };

  int frames = 1;
  std::vector<Piece> pieces;  // from back to front
};

// Shows each piece on a child of its object, and nothing while it is not playing.
class SpriteAnimationPlayer : public Component {
 public:
  std::vector<SpriteAnimation> animations;
  float speed = 1;
  // When set, plays the first animation once each time it is shown.
  bool playWhenShown = false;
  // Runs after the last frame; the answer false hides the object.
  std::function<bool()> onPlayEnd;

  // From the first frame; 0 times is without end. An unknown number is logged and plays nothing.
  void Play(int number, int times = 1);
  bool IsPlaying() const { return !playing_.Done(); }

 protected:
  void OnEnable() override;
  void OnDisable() override { HidePieces(); }

 private:
  Routine<> Run(SpriteAnimation animation, int times);
  void Pose(const SpriteAnimation& animation, float frame);
  void HidePieces();

  Task playing_;
  std::vector<Handle<Image>> images_;
};

}  // namespace orchard
