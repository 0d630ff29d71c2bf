/*
 * A change of picture takes two routines in order: `SetPrevRenderTexture` films the old picture
 * into `prevRT`, then `StartTransition` lays it over the stage and raises the range from 0 to
 * reveal the new one. Two materials receive the same rule and range, one for the veil and one for
 * the old picture, so both open in step. `BuildStageView` makes the camera, textures and graphics
 * that they share.
 */
#include "ui/transitions/transition.h"

#include "engine/base/frame_time.h"
#include "engine/graphics/image.h"
#include "engine/storage/resources.h"
#include "ui/transitions/demonstration.h"

namespace orchard {
namespace {

// Gives the camera its usual target back, even when the routine that borrowed it is stopped.
class BorrowedCamera {
 public:
  BorrowedCamera(Camera& camera, TexturePtr target, TexturePtr usual) : camera_(camera), usual_(std::move(usual)) {
    camera.SetTarget(std::move(target));
  }
  BorrowedCamera(const BorrowedCamera&) = delete;
  ~BorrowedCamera() {
    // The camera may have been destroyed while the routine waited, which empties the handle.
    if (camera_) camera_->SetTarget(usual_);
  }

 private:
  Handle<Camera> camera_;
  TexturePtr usual_;
};

MaterialPtr CoverMaterial() {
  return std::make_shared<Material>(Material{.shader = Shader::kRuleCover, .colors = {{"_Color", kClear}}});
}

}  // namespace

void Transition::OnCreate() {
  material->numbers["_AlphaRange"] = 0;
  AlphaTransition->textures["_PrevTex"] = mainRT;
}

Routine<> Transition::SetPrevRenderTexture() {
  // For one frame the camera draws into `prevRT`; the end of the scope hands `mainRT` back.
  const BorrowedCamera borrowed(*mainCamera, prevRT, mainRT);
  co_await NextFrame();
}

Routine<> Transition::StartTransition(std::string file, Color matcolor, int milliseconds) {
  AlphaTransition->textures["_PrevTex"] = prevRT;
  // At once, or the last transition's range would give the new picture away during the loading frame.
  Show(alpharange = 0, matcolor);
  const SpritePtr rule = resources::Sprite(file);
  co_await NextFrame();
  SetRule(rule ? rule->texture : nullptr);
  // The step below divides by the duration, so zero or less ends here, with the range at 0 and the
  // old picture in place.
  if (milliseconds <= 0) co_return;

  for (;; co_await NextFrame()) {
    // Asked once a frame, so that the frame which shows the full range is also the one that ends
    // the loop.
    const bool skipped = skipping && skipping();
    if (skipped) alpharange = 1;
    Show(alpharange, matcolor);
    // At a target rate of 60, 500 milliseconds make 30 frames and a step of 1/30. The steps count
    // frames, not time, so a slow frame rate lengthens the transition.
    alpharange += 1 / (static_cast<float>(frame::targetRate) * static_cast<float>(milliseconds) / 1000);
    if (alpharange > 1 || skipped) break;
  }
  AlphaTransition->textures["_PrevTex"] = nullptr;
  SetRule(nullptr);
}

Routine<> Transition::test() {
  return DemonstrateRange(&alpharange, [this](float range) {
    SetRule(_tex);
    Show(range, _color);
  });
}

void Transition::SetRule(const TexturePtr& rule) {
  material->textures["_MaskTex"] = AlphaTransition->textures["_MaskTex"] = rule;
}

void Transition::Show(float range, Color veil) {
  material->numbers["_AlphaRange"] = AlphaTransition->numbers["_AlphaRange"] = range;
  material->colors["_Color"] = veil;
}

StageView BuildStageView(Object& parent, Object& stage, std::function<bool()> skipping) {
  const BuildScope scope;
  const Vec2 size = stage.ActualSize();
  Object& surface = parent.AddChild("StageView");
  auto& camera = surface.Add<Camera>();
  camera.canvas = stage;
  camera.clearColor = kBlack;
  camera.SetTarget(std::make_shared<Texture>(size));
  // The image keeps this texture while the camera is lent to `prevRT`, so the view does not follow
  // the borrowing.
  surface.Add<RawImage>().texture = camera.Target();

  auto& previous = surface.AddChild("AlphaTransition").Add<Graphic>();
  previous.material = CoverMaterial();
  previous.Owner().SetActive(false);

  auto& transition = surface.AddChild("Transition").Add<Transition>();
  transition.material = CoverMaterial();
  // The material is shared, not copied: what the transition writes to it changes the graphic that
  // covers the stage.
  transition.AlphaTransition = previous.material;
  transition.mainCamera = camera;
  transition.mainRT = camera.Target();
  transition.prevRT = std::make_shared<Texture>(size);
  transition.skipping = std::move(skipping);
  transition.Owner().SetActive(false);
  return {surface, previous.Owner(), transition};
}

}  // namespace orchard
