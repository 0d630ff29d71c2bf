// The stage's change of picture: the old one is frozen, and a rule image decides where the new one shows first.
#pragma once

#include <functional>

#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"

namespace orchard {

// Its own material veils what is not yet revealed in a colour; `AlphaTransition` covers it with the old picture.
class Transition : public Graphic {
 public:
  Handle<Camera> mainCamera;
  TexturePtr mainRT;
  TexturePtr prevRT;
  MaterialPtr AlphaTransition;
  // While it answers true, a reveal jumps to its end.
  std::function<bool()> skipping;
  float alpharange = 0;
  // For `test`.
  TexturePtr _tex;
  Color _color = kBlack;

  Routine<> SetPrevRenderTexture();
  // `file` names the rule image among the built-in resources; without one the pictures cross-fade.
  Routine<> StartTransition(std::string file, Color matcolor, int milliseconds);
  Routine<> test();

 protected:
  void OnCreate() override;

 private:
  void SetRule(const TexturePtr& rule);
  void Show(float range, Color veil);
};

struct StageView {
  // Shows the stage; the screen shakes move it.
  Object& surface;
  // These two are hidden until a transition shows them.
  Object& alphaTransition;
  Transition& transition;
};

// Films `stage`, which may lie anywhere but below the view, and shows it across `parent`.
StageView BuildStageView(Object& parent, Object& stage, std::function<bool()> skipping);

}  // namespace orchard
