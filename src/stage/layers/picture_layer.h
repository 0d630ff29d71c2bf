// One full picture of the stage, with a second image behind it that holds the old picture during a cross-fade.
#pragma once

#include "engine/graphics/image.h"
#include "stage/script/tag_values.h"

namespace orchard {

// The background and the curtain fade by this much a frame, and so for this many frames.
constexpr float kSceneFadeStep = 0.03f;
constexpr int kSceneFadeFrames = 34;

struct Fade {
  int frames = 0;
  float step = 1;
  // A rule transition ends the fade whenever it starts, not only when it is running already.
  bool yieldsToTransition = false;

  static Fade Over(int frames) { return {frames, frames > 0 ? 1 / static_cast<float>(frames) : 1}; }
};

class PictureLayer : public Component {
 public:
  // Moves what shows to the image behind. A fade that is still running gives up.
  void KeepPrevious();
  // These two leave the new content transparent. Without a sprite the old content stays.
  void Put(const SpritePtr& sprite);
  void Put(const ColourFill& fill);

  // Both end at once when the reader hurries or a rule transition runs, and say whether they were the last word on the
  // layer.
  Routine<bool> FadeIn(Fade fade) { return Run(fade, true); }
  Routine<bool> FadeOut(Fade fade) { return Run(fade, false); }
  // The ends of the two fades.
  void Reveal();
  void Clear();

  Handle<Image> front;
  Handle<Image> back;

 private:
  Routine<bool> Run(Fade fade, bool in);
  void Settle(float alpha);

  int changes_ = 0;
};

PictureLayer& AddPictureLayer(Object& parent, std::string name, const MaterialPtr& material);

}  // namespace orchard
