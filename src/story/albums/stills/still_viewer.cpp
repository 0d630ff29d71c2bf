/*
 * Finds stills and shows them full screen, cross-fading between two images. A caller runs CGShow
 * and then AwaitNext for each picture, and CGHide at the end. The variant decides where Load looks
 * and how FadeStep measures time. Between calls the current picture stays in `cgimage`, while
 * `cgimage_prev` is filled just for the length of a fade.
 */
#include "story/albums/stills/still_viewer.h"

#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/files/file_manager.h"
#include "assets/pictures/get_texture2d_or_sprite.h"
#include "engine/base/frame_time.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/routine/waits.h"
#include "engine/storage/resources.h"
#include "engine/toolkit/hit_test.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr float kFadePerFrame = 0.03f;

SpritePtr BuiltInStill(const std::string& stem) { return resources::Sprite("cg/" + stem); }

}  // namespace

SpritePtr FindStill(const std::string& stem) {
  const SpritePtr bundled = MyAssetBundleManager::GetAssetBundleCG(stem);
  return bundled ? bundled : BuiltInStill(stem);
}

SpritePtr FindThumbnail(const std::string& pictures) {
  const std::string lead = FileStem(Split(pictures, ';').front());
  // The first two characters of the name give way to "th", so "cg012" looks for "th012". The
  // length check matters because substr throws when it starts past the end.
  const SpritePtr thumbnail = lead.size() >= 2 ? FindStill("th" + lead.substr(2)) : nullptr;
  return thumbnail ? thumbnail : FindStill(lead);
}

SpritePtr StillViewer::Load(const std::string& name) const {
  // A file that FileManager finds goes before the bundles and the built-in pictures, in both
  // variants.
  if (const auto path = FileManager::FindFile(name)) return GetTexture2DorSprite::SpriteFromFile(*path);
  return variant == Variant::kAlbum ? FindStill(FileStem(name)) : BuiltInStill(FileStem(name));
}

float StillViewer::FadeStep() const {
  // At 60 frames a second both variants add 0.03 a frame and need 34 frames. At 30 the album adds
  // 0.06 and takes about as long, while the gallery still needs 34 frames.
  return variant == Variant::kAlbum ? frame::Delta() * 60 * kFadePerFrame : kFadePerFrame;
}

Routine<> StillViewer::CGShow(std::string name) {
  SpritePtr picture = Load(name);
  // Leaving before the exchange keeps the last picture and its colour untouched.
  if (!picture) co_return;
  cgimage_prev->sprite = std::exchange(cgimage->sprite, std::move(picture));
  // The old picture takes its own alpha along. That is 0 for the first picture after opening,
  // because the viewer is built clear and CGHide ends clear.
  cgimage_prev->color = std::exchange(cgimage->color, kWhite.WithAlpha(0));
  if (variant == Variant::kAlbum) {
    cgimage->SetNativeSize();
    if (cgimage_prev->sprite) cgimage_prev->SetNativeSize();
  }
  while (cgimage->color.a < 1) {
    cgimage->color.a = std::min(1.0f, cgimage->color.a + FadeStep());
    co_await NextFrame();
  }
  // Once covered, the old picture has to go, or it would show through when CGHide fades the front
  // one.
  cgimage_prev->sprite = nullptr;
}

Routine<> StillViewer::CGHide() {
  while (cgimage->color.a > 0) {
    cgimage->color.a = std::max(0.0f, cgimage->color.a - FadeStep());
    co_await NextFrame();
  }
  cgimage->sprite = cgimage_prev->sprite = nullptr;
}

bool StillViewer::PointerPresses() const {
  if (!input::PointerDown() && input::TouchCount() == 0) return false;
  const Object* hit = controls ? HitTest(input::PointerPosition()) : nullptr;
  // A press that hits nothing, or lands outside the controls, counts. Without controls every press
  // does.
  return !hit || !hit->IsWithin(*controls);
}

Routine<bool> StillViewer::AwaitNext() {
  while (true) {
    // Waiting a frame first keeps one press from turning two pages when CGShow returns at once for
    // a picture it could not load.
    co_await NextFrame();
    // Presses made while a dialog is up belong to the dialog.
    if (MyDialog::shared && MyDialog::shared->GetShowDialog()) continue;
    if (input::ButtonDown("Cross")) {
      kit::PlaySound(kit::Sound::kCancel);
      co_return false;
    }
    if (input::ButtonDown("Circle") || PointerPresses()) co_return true;
  }
}

StillViewer& BuildStillViewer(Object& screen, StillViewer::Variant variant) {
  Object& view = screen.AddChild("CGView");
  view.SetActive(false);
  view.Add<Canvas>().sortOrder = kit::kPopUpOrder;
  Image& ground = view.Add<Image>();
  ground.color = kit::kDim.WithAlpha(0.94f);
  ground.blocksPointer = true;

  auto& viewer = view.Add<StillViewer>();
  viewer.variant = variant;
  const Placement whole = at::Size(WorldRoot().size.x, WorldRoot().size.y);
  viewer.cgimage_prev = kit::Picture(view, "Behind", SpritePtr(), whole);
  viewer.cgimage = kit::Picture(view, "Still", SpritePtr(), whole);
  viewer.cgimage->color.a = 0;
  return viewer;
}

}  // namespace orchard
