/*
 * Sorts the server's banners into two carousels, by whether their target begins with "link/".
 * BannerTarget builds the string that ScrollSpriteChange later splits on a tap, and an empty one
 * drops the banner.
 */
#include "features/banners/banner_manager.h"

#include "assets/bundles/my_asset_bundle_manager.h"
#include "core/answers.h"
#include "engine/base/strings.h"
#include "features/banners/jump.h"

namespace orchard {
namespace {

void Fill(Object& holder, ScrollSpriteChange& carousel, bool withLinks) {
  std::vector<SpritePtr> sprites;
  std::vector<std::string> targets;
  // Without an answer from the server the list is empty, which hides the holder.
  const auto answer = QARVMainSystem::bannerGet.value_or(QARVMainSystem::BannerGet{});
  for (const auto& banner : answer.banners) {
    std::string target = BannerTarget(banner);
    if (target.empty() || target.starts_with("link/") != withLinks) continue;
    // Both lists grow together, so one index means the same banner in each.
    sprites.push_back(MyAssetBundleManager::GetAssetBundleBANNER(FileStem(banner.imagePath)));
    targets.push_back(std::move(target));
  }
  holder.SetActive(!targets.empty());
  carousel.SetSprites(std::move(sprites));
  carousel.SetChangeSceneList(std::move(targets));
}

}  // namespace

std::string BannerTarget(const QARVMainSystem::BannerData& banner) {
  if (banner.enable == 0) return {};
  const std::string& keyText = banner.sceneCategoty.empty() ? banner.scene : banner.sceneCategoty;
  std::vector<std::string> parts = Split(keyText, '/');
  // A leading slash makes the first part empty, so the key is then the second: "/event/12" has the
  // key "event".
  const std::string key = parts[keyText.starts_with('/') ? 1 : 0];
  if (key == "linkm") return banner.itemIDs.empty() ? "" : "link/" + banner.itemIDs.front();

  const std::string screen = JumpScreen(key);
  if (screen.empty()) return {};
  std::erase(parts, "");
  parts[0] = screen;
  // Character ids belong in the third place, so a short list is padded: "event" with the ids 3 and
  // 5 becomes "Event//3,5". Parts after the third are dropped.
  if (parts.size() > 3 || !banner.characterIDs.empty()) parts.resize(3);
  if (!banner.characterIDs.empty()) parts[2] = Join(banner.characterIDs, ",");
  return Join(parts, "/");
}

void BannerManager::InitBanner() {
  Fill(*banner, *scrollSpriteChange_Banner, false);
  Fill(*linkBanner, *scrollSpriteChange_LinkBanner, true);
}

}  // namespace orchard
