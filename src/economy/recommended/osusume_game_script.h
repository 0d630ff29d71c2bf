// Lists the banners that link to other games, by category.
#pragma once

#include "core/records/features.h"
#include "engine/graphics/canvas.h"
#include "engine/text/text.h"
#include "engine/toolkit/control.h"

namespace orchard {

class OsusumeGameBannerScript : public Component {
 public:
  Handle<Image> bannerImage;
  Handle<Button> bannerButton;
  Handle<Text> bannerText;
  Handle<GroupAlpha> canvasGroup;
  // A slide takes half of these.
  int animationframe = 30;

  // Both slide the button by half its width while it fades; `dir` is 1 or -1.
  Routine<> ShowAnimation(int dir) { return Slide(dir, true); }
  Routine<> HideAnimation(int dir) { return Slide(dir, false); }

 private:
  Routine<> Slide(int dir, bool showing);
};

class OsusumeGameCategoryScript : public Component {
 public:
  Handle<Object> contentObj;
  Handle<Image> categoryImage;
};

class OsusumeGameScript : public Component {
 public:
  std::function<OsusumeGameCategoryScript&()> addCategory;
  std::function<OsusumeGameBannerScript&(Object& content)> addBanner;

 private:
  struct Category {
    std::string categoryID;
    Handle<OsusumeGameCategoryScript> categoryScript;
  };

  void OnStart() override { SetLinkItems(); }
  void SetLinkItems();
  OsusumeGameCategoryScript& CategoryOf(const std::string& categoryID);

  std::vector<Category> categoryList;
};

}  // namespace orchard
