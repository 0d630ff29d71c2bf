/*
 * Turns the link banners of the `bannerGet` answer into tappable cards grouped by category.
 * SetLinkItems runs once at the start, and CategoryOf creates a category's block when its first
 * banner turns up, so blocks follow the order of the answer. Slide is separate from this and
 * animates a single banner.
 */
#include "economy/recommended/osusume_game_script.h"

#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/pictures/image_components.h"
#include "common/look/item_art.h"
#include "core/answer_queries.h"
#include "core/links.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace orchard {

using namespace QARVMainSystem;

// With 30 frames and a button 620 wide at scale 1, there are 15 steps, a way of 310 and a stride
// of 20. Showing starts 310 to the side given by `dir` and ends where the button stood; hiding
// starts there and ends 310 to the other side.
Routine<> OsusumeGameBannerScript::Slide(int dir, bool showing) {
  Object& button = bannerButton->Owner();
  const int steps = animationframe / 2;
  const int way = static_cast<int>(button.ActualSize().x * button.scale.x) / 2;
  const float start = button.position.x + static_cast<float>(showing ? dir * way : 0);
  const int stride = steps > 0 ? way / steps : 0;  // whole units a frame
  for (int i = 0; i < steps; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(steps);
    button.position.x = start - static_cast<float>(dir * i * stride);
    canvasGroup->alpha = showing ? share : 1 - share;
    co_await NextFrame();
  }
  // Sets the exact end, since the loop stops short of it: in that example its last step has moved
  // 14 * 20 = 280 of 310. With no steps at all, this alone does the move.
  button.position.x = start - static_cast<float>(dir * way);
  canvasGroup->alpha = showing ? 1 : 0;
}

void OsusumeGameScript::SetLinkItems() {
  if (!bannerGet) return;
  for (const BannerData& data : bannerGet->banners) {
    const std::vector<std::string> parts = Split(data.sceneCategoty, '/');
    // A value such as "link/abc" passes and names the category "abc"; banners of another kind are
    // skipped without a warning.
    if (parts.front() != "link") continue;
    if (parts.size() < 2 || data.itemIDs.empty()) {
      log::Warning("The link banner {} lacks its category or its address", std::string(data.imagePath));
      continue;
    }
    OsusumeGameBannerScript& banner = addBanner(*CategoryOf(parts[1]).contentObj);
    banner.bannerImage->sprite = MyAssetBundleManager::GetAssetBundleBANNER(FileStem(data.imagePath));
    banner.bannerText->text = data.description;
    // The address is copied into the handler, so the link does not depend on the answer staying in
    // place.
    banner.bannerButton->onClick.Connect([address = data.itemIDs.front()] { OpenURL(address); });
  }
}

OsusumeGameCategoryScript& OsusumeGameScript::CategoryOf(const std::string& categoryID) {
  // The list holds handles to the scripts, so the references returned here stay good when
  // push_back moves its entries.
  if (const Category* known = FindBy(categoryList, &Category::categoryID, categoryID)) return *known->categoryScript;
  OsusumeGameCategoryScript& category = addCategory();
  categoryList.push_back({categoryID, category});
  if (SpritePtr title = ItemSprite(categoryID)) ShowAtNativeSize(*category.categoryImage, std::move(title));
  return category;
}

}  // namespace orchard
