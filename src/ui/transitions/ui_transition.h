// Cuts an interface picture out along a rule image, as far as a range that is set from outside.
#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/object.h"

namespace orchard {

// The raw image on its object shows the cut-out by drawing with `_material`, or by showing `_rendertex`.
class UITransition : public Component {
 public:
  MaterialPtr _material = std::make_shared<Material>(Material{.shader = Shader::kRuleCutout});
  TexturePtr _rendertex;
  TexturePtr _tex;  // the rule image
  float alpharange = 0;

  float Range() const { return alpharange; }
  void SetRange(float range);
  // Renders the cut-out of the rule image into `_rendertex`.
  void UpdateMaskCutout(float range);
  Routine<> test();

 protected:
  void OnStart() override;

 private:
  void Cut(float range);
};

// Feeds its own cut-out back into itself in every frame.
class TestTransition : public UITransition {
 protected:
  void OnUpdate() override;
};

}  // namespace orchard
