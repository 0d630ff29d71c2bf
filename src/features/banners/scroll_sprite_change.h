// A carousel of sprites in one image, turned by swipes, by arrows and by itself.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/toolkit/events.h"

namespace orchard {

class ScrollSpriteChange : public Component, public DragListener {
 public:
  bool slideAnimation = false;
  // Half slide out and half slide in; at least 2.
  int animationframe = 30;
  Handle<Image> targetImage;
  Handle<Text> targetText;
  std::vector<SpritePtr> sprites;
  std::vector<std::string> textStrings;
  // How far a swipe must go.
  int changeDiff = 10;
  bool setNativeSize = false;
  bool autoChange = false;
  int autoChangeFrame = 120;
  Handle<Object> EffectTemplate;
  Handle<Object> TargetEffectView;
  bool showEffect = false;
  // A tap follows the shown sprite's target.
  bool isBanner = false;
  int spritesNo = 0;
  // One a sprite: "Screen[/jump id[/character ids]]" or "link/address".
  std::vector<std::string> changeScenes;

  void SetSprites(std::vector<SpritePtr> newSprites);
  void SetTexts(std::vector<std::string> texts);
  void SetChangeSceneList(std::vector<std::string> targets) { changeScenes = std::move(targets); }

  void SpriteChangeButton(int add);
  void Click();

  // A swipe that turns the carousel is never taken for a tap.
  float DragThreshold() const override { return static_cast<float>(changeDiff); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { changed = false; }

 private:
  void OnStart() override { SetSprites(sprites); }
  void OnUpdate() override;

  bool IsBusy() const { return changed || animated; }
  void BeginChange(int add);
  void EndChange();
  void SpriteChange(int add);
  void ShowText();
  void BannerClick();
  Routine<> SpriteChangeAnimation(int add);
  Routine<> DestroyEffect(Handle<Object> obj);

  // The present drag has made its change, or one that is not tied to a drag is under way.
  bool changed = false;
  bool animated = false;
  // The change under way was not started by a drag, so its end frees the carousel.
  bool autoChangeStart = false;
  int frame = 0;
};

}  // namespace orchard
