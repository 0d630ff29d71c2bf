/*
 * Makes a list's cell with its picture, caption and cleared mark all at once, and later swaps the
 * placeholder picture for a banner.
 */
#include "common/look/thumnail_script.h"

#include "assets/bundles/my_asset_bundle_manager.h"
#include "ui/kit/kit.h"

namespace orchard {

void ThumnailScript::SetThumnailImage(const std::string& filename) {
  SpritePtr sprite = MyAssetBundleManager::GetAssetBundleBANNER(filename);
  // The fit changes only along with the sprite: the paper placeholder covers its area, while a
  // banner is shown whole.
  if (!sprite) return;
  thumnail->sprite = std::move(sprite);
  thumnail->fit = Image::Fit::kContain;
}

ThumnailScript& AddThumbnailCell(Object& parent, std::string name, const Placement& place, float captionHeight) {
  constexpr float kRim = 8;
  Object& card = kit::Card(parent, std::move(name), place);
  auto& cell = card.Add<ThumnailScript>();
  // The picture leaves the caption's height free below it, but at least the rim: 64 stays 64, and
  // 0 becomes 8.
  cell.thumnail = kit::Picture(card, "Picture", "backdrop/paper",
                               at::Fill(kRim, kRim, kRim, std::max(captionHeight, kRim)), Image::Fit::kCover);
  cell.thumnail->cornerRadius = kit::kRadius - 6;
  cell.text = kit::Label(card, "Caption", "", at::Bottom(0, captionHeight, kit::kGap), kit::kStrong.Centred());
  // Without room for it the label is still made, only inactive, so that SetText has something to
  // write to.
  cell.text->Owner().SetActive(captionHeight > 0);

  cell.clearIcon = kit::Shape(card, "Cleared", at::TopRight(16, 16, 56, 56), kit::kLeaf, {.radius = kit::kRound});
  Object& mark = cell.clearIcon->Owner();
  kit::Border(mark, kit::kPaper, -2, kit::kRound, 3);
  kit::Icon(mark, "Icon", "done", at::Size(36, 36), kWhite);
  mark.SetActive(false);
  return cell;
}

}  // namespace orchard
