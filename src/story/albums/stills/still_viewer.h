// The full-screen viewer of the still album and the picture gallery. Its object is shown while it is open.
#pragma once

#include <functional>

#include "engine/graphics/image.h"
#include "engine/scene/object.h"

namespace orchard {

class StillViewer : public Component {
 public:
  // The album's viewer also reads the bundles, shows pictures at their own size and fades by the clock.
  enum class Variant { kAlbum, kGallery };

  Variant variant = Variant::kAlbum;
  Handle<Image> cgimage;
  // Keeps the previous picture during a cross-fade.
  Handle<Image> cgimage_prev;
  // A press on these does not turn to the next picture.
  Handle<Object> controls;

  // Fades one picture in over the last. One that cannot be loaded leaves the last on screen.
  Routine<> CGShow(std::string name);
  Routine<> CGHide();
  // Waits for a press. False when it asks to close the viewer.
  Routine<bool> AwaitNext();

 private:
  SpritePtr Load(const std::string& name) const;
  float FadeStep() const;
  bool PointerPresses() const;
};

// The hidden object "CGView", above the bars.
StillViewer& BuildStillViewer(Object& screen, StillViewer::Variant variant);

// From the bundles, or else built in. `stem` has neither folder nor extension.
SpritePtr FindStill(const std::string& stem);
// The thumbnail of the first picture in a ";"-separated list, or else that picture itself.
SpritePtr FindThumbnail(const std::string& pictures);

}  // namespace orchard
