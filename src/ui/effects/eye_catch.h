// The short interlude between two scenes of a story.
#pragma once

#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/object.h"

namespace orchard {

// Sets off particles at fixed frames, and destroys its object on its 112th.
class AiCatch : public Component {
 public:
  Handle<Object> particleObj;
  Handle<Object> targetLayer;
  int framecount = 0;

 protected:
  void OnUpdate() override;
};

// Plays as soon as it is active: build it under a hidden parent to have a template for `Instantiate`.
Object& BuildEyeCatch(Object& parent);
// The pictures that a built one shows, for waiting until they are decoded.
std::vector<TexturePtr> EyeCatchPictures(const Object& eyeCatch);

}  // namespace orchard
