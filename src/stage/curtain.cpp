// Clearing the whole stage behind a curtain.
#include "core/play/play_controls.h"
#include "engine/base/strings.h"
#include "stage/characters/character_tag.h"
#include "stage/layers/background.h"
#include "stage/layers/icon_layer.h"
#include "stage/layers/overlays.h"
#include "stage/script/tag_values.h"
#include "stage/stage.h"
#include "stage/timing.h"

namespace orchard {

Routine<> Stage::AllImageDelete(std::string tmp) {
  if (!Contains(tmp, "[allimage")) co_return;
  for (Performer& performer : characters->performers) {
    // The looks are emptied even when the tag does not ask to hide; in that case nothing more
    // happens here.
    performer.look = {};
    performer.x = 0;
  }
  if (!AsksToHide(tmp)) co_return;
  std::vector<Figure> leaving;
  // Gathered now but destroyed after the curtain has come down, so the figures still exist while
  // it falls.
  for (Performer& performer : characters->performers) leaving.push_back(performer.BeginExit());
  co_await NextFrame();

  curtainFalls.Emit();
  if (!PlayControls::universal) co_await LowerCurtain();
  antenImageCanvasGroup->Owner().SetActive(false);
  // No wait lies between here and the end of the clearing, so no frame shows the stage half
  // cleared. The material stays transparent for one frame and is then restored.
  imageMaterial->colors["_Color"] = kWhite.WithAlpha(0);
  for (const Figure& figure : leaving) figure.Destroy();
  characters->windowface.clear();
  Destroy(iconLayer->icon);
  background->Clear();
  overlays->ClearStillAndCutIns();
  curtainCleared.Emit();
  co_await NextFrame();

  imageMaterial->colors["_Color"] = kWhite;
  co_await NextFrame();
}

Routine<> Stage::LowerCurtain() {
  antenImageCanvasGroup->Owner().SetActive(true);
  antenImageCanvasGroup->alpha = 0;
  // Hurried play breaks off the fade and leaves the alpha where it stands.
  for (int count = 0; count < kSceneFadeFrames && !PlayControls::Hurried(); ++count) {
    antenImageCanvasGroup->alpha += kSceneFadeStep;
    co_await NextFrame();
  }
}

}  // namespace orchard
