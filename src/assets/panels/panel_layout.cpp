/*
 * Builds the two panels of a screen and starts the fade from one to the other.
 */
#include "assets/panels/panel_layout.h"

#include "engine/graphics/image.h"
#include "ui/kit/theme.h"

namespace orchard {

// Given the name of the active screen, this starts no fade, because the panel change refuses a
// "Hide" that leads there.
void Panels::LeaveFor(std::string scene) const {
  hide.SetNextScene(std::move(scene));
  show.ChangeUI(hide.Owner());
}

Panels BuildPanels(Object& parent, std::string nextscene, bool stopover) {
  constexpr float kFadeFrames = 12;
  // Holds the new components back until their fields are set.
  const BuildScope building;
  auto& show = parent.AddChild("Show").Add<CommonUI>();

  Object& curtain = parent.AddChild("Hide");
  curtain.SetActive(false);
  Image& paper = curtain.Add<Image>();
  paper.color = kit::kPaper.WithAlpha(0);
  paper.blocksPointer = true;
  auto& fade = curtain.Add<AlphaMotion>();
  fade._image = true;
  fade.motiontype = AlphaMotion::kShow;
  // kFadeFrames is a float, so this is about 0.083; with an int the division would give 0 and the
  // fade would never advance.
  fade.addalpha = 1 / kFadeFrames;
  auto& hide = curtain.Add<CommonUI>();
  hide.changescene = true;
  hide.nextscene = std::move(nextscene);
  hide.stopover = stopover;

  show.cancelUI = {curtain};
  return {show, hide};
}

}  // namespace orchard
