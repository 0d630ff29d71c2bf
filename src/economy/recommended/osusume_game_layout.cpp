/*
 * Builds the page of game banners and gives OsusumeGameScript two factories, one for a category
 * block and one for a banner inside it. The script calls them when it starts and fills in
 * pictures, texts and links, so what is built here stays blank until then.
 */
#include "economy/recommended/osusume_game_layout.h"

#include "economy/recommended/osusume_game_script.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

using namespace kit;

OsusumeGameCategoryScript& AddCategory(Object& content) {
  Object& block = Column(content, "Category", at::Top(0, 0));
  // The block starts with height 0 and grows with the banners added to it.
  block.Get<ColumnLayout>()->fitLength = true;
  auto& category = block.Add<OsusumeGameCategoryScript>();
  category.contentObj = block;
  Object& heading = Shape(block, "Heading", at::Top(0, 72), kPaper, {.radius = kRound, .shadow = true}).Owner();
  // Has no sprite and no size yet; CategoryOf sets both if it finds a title picture, and otherwise
  // the heading stays blank.
  category.categoryImage = Picture(heading, "Picture", SpritePtr(), at::Size(0, 0));
  return category;
}

OsusumeGameBannerScript& AddBanner(Object& content) {
  Object& block = content.AddChild("Banner", at::Top(0, 304));
  auto& banner = block.Add<OsusumeGameBannerScript>();
  banner.canvasGroup = block.Add<GroupAlpha>();
  banner.bannerButton = CardButton(block, "Link", {}, at::Fill());
  // Slide moves this card and not the block around it, so the block keeps its place in the column
  // while the alpha group on the block fades everything in it.
  Object& card = banner.bannerButton->Owner();
  banner.bannerImage = Thumbnail(card, "Picture", at::Top(8, 200, 8));
  banner.bannerText = Label(card, "Description", "", at::Fill(24, 212, 80, 8), kBody.Sized(24));
  Icon(card, "Opens", "open_in_new", at::BottomRight(24, 30, 36, 36), kGold);
  return banner;
}

}  // namespace

void BuildOsusumeGame(Object& screen) {
  auto& games = screen.Add<OsusumeGameScript>();
  Object& content = *List(Page(screen, "backdrop/station", 0.2f), "Games").content;
  games.addCategory = [&content]() -> OsusumeGameCategoryScript& { return AddCategory(content); };
  games.addBanner = AddBanner;
}

}  // namespace orchard
