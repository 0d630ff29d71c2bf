// A panel that fades in and out.
#pragma once

#include "ui/motion/alpha_motion.h"

namespace orchard::kit {

// Activating its object fades it in too.
class FadingPanel : public Component {
 public:
  explicit FadingPanel(AlphaMotion& fade) : motion(fade) {}

  Handle<AlphaMotion> motion;

  void Show();
  // Fades out, with its controls out of reach, and then hides the object.
  void Hide();

 private:
  void OnUpdate() override;
  void OnDisable() override { Steer(AlphaMotion::kShow); }
  void Steer(AlphaMotion::Type type);
};

// Makes a fading panel of `object`; a fade takes `frames`.
FadingPanel& Fading(Object& object, int frames = 10);

}  // namespace orchard::kit
