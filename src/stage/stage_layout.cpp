/*
 * Builds the object tree of the stage and connects the components to the layers they work on.
 * `BuildStage` adds most components first, because `BuildLayers` and `BuildWings` write through
 * their handles; the icon layer's component is made together with its own object. Under the root
 * stand the canvas, for what is shown, and the wings, for what must exist unseen. One material is
 * shared by the picture layers, the icon and the characters, so a single colour tints them all.
 */
#include "core/play/play_controls.h"
#include "stage/characters/characters.h"
#include "stage/characters/window_face.h"
#include "stage/layers/background.h"
#include "stage/layers/icon_layer.h"
#include "stage/layers/overlays.h"
#include "stage/layers/screen_motions.h"
#include "stage/script/character_words.h"
#include "stage/stage.h"
#include "ui/effects/eye_catch.h"

namespace orchard {
namespace {

// Back to front.
void BuildLayers(Stage& stage, Object& canvas) {
  const MaterialPtr& material = stage.imageMaterial;
  Object& camera = canvas.AddChild("CameraLayer");
  // The background, the characters and the still are children of this layer and move with it.
  // Cut-ins, icon, wash, curtain and effects are added to the canvas itself and stay put.
  stage.motions->cameraLayer = camera;
  stage.background->layer = AddPictureLayer(camera, "Background", material);
  stage.characters->charaLayer = camera.AddChild("Characters");
  stage.overlays->still = AddPictureLayer(camera, "Still", material);

  for (int i = 0; i < kCutInLayers; ++i) {
    stage.overlays->cutinlayer[i] = AddPictureLayer(canvas, "CutIn" + std::to_string(i), material);
    stage.overlays->cutinlayer[i]->Owner().SetActive(false);
  }
  stage.iconLayer = canvas.AddChild("Icon").Add<IconLayer>();
  stage.iconLayer->imageMaterial = material;
  stage.overlays->effect = AddPictureLayer(canvas, "Wash", material);

  // Children added later are drawn in front, so the curtain covers everything added so far, and
  // only the effect layer stands before it.
  Object& curtain = canvas.AddChild("Curtain");
  curtain.Add<Graphic>().color = kBlack;
  stage.antenImageCanvasGroup = curtain.Add<GroupAlpha>();
  curtain.SetActive(false);
  stage.effectLayer = canvas.AddChild("Effect");
}

// What is alive but never drawn in its own place.
void BuildWings(Stage& stage, Object& wings) {
  // Alpha 0 hides the wings while their objects stay active.
  wings.Add<GroupAlpha>().alpha = 0;
  stage.characters->charaRenderer = wings.AddChild("CharaRenderer");
  stage.characters->preloadLayer = wings.AddChild("PreLoad");
  Object& shelf = wings.AddChild("Templates");
  // Unlike its siblings, the shelf is switched off altogether, with the eye catch built on it.
  shelf.SetActive(false);
  stage.aiCatchObj = BuildEyeCatch(shelf);
}

}  // namespace

Stage& BuildStage(Object& screen, Object& windowFaceLayer) {
  // Needs its name: an unnamed scope would end at once, not when the function returns.
  const BuildScope scope;
  Object& root = screen.AddChild("Stage");
  root.SetSiblingIndex(0);
  auto& stage = root.Add<Stage>();
  stage.background = root.Add<Background>();
  stage.overlays = root.Add<Overlays>();
  stage.motions = root.Add<ScreenMotions>();
  stage.characters = root.Add<Characters>(stage.cast);
  // The same pointer, not a copy, so that a tint set on the stage also reaches the characters.
  stage.characters->imageMaterial = stage.imageMaterial;

  Object& canvas = root.AddChild("RenderCanvas", at::Size(kStageWidth, kStageHeight));
  BuildLayers(stage, canvas);
  Object& wings = root.AddChild("Wings");
  BuildWings(stage, wings);
  stage.characters->windowCharaLayer = BuildWindowFace(windowFaceLayer, wings);

  // The function reads both flags at each call, so a skip that begins later is noticed too.
  const StageView view = BuildStageView(root, canvas, [] { return PlayControls::skip || PlayControls::skipToPoint; });
  stage.motions->surface = view.surface;
  stage.alphaTransition = view.alphaTransition;
  stage.transition = view.transition;
  return stage;
}

}  // namespace orchard
