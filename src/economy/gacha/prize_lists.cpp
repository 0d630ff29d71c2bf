/*
 * Fills a prize list afresh whenever it is enabled. A subclass turns its server record into
 * `Prize` values, and the shared code makes a row of each through `addRow`, so that has to be set
 * before the list is first shown with prizes. A missing record gives an empty list.
 */
#include "economy/gacha/prize_lists.h"

#include <algorithm>

#include "common/openers/side_story.h"
#include "core/answers.h"

namespace orchard {

using namespace QARVMainSystem;

void PrizeList::OnEnable() {
  gachaScrollRect->content->DestroyChildren();
  for (const Prize& prize : Prizes()) AddPrize(prize);
  gachaScrollRect->SetVerticalPosition(1);
}

void PrizeList::AddPrize(const Prize& prize) {
  // The first item with a side story ID decides the row's look and which story it opens; later
  // ones are passed over.
  const auto story = std::ranges::find_if(prize.items, [](const auto& item) { return !item.itemSideStoryID.empty(); });
  const bool isStory = story != prize.items.end();
  GachaItemScript& row = addRow(*gachaScrollRect->content, prize.owned, isStory);
  row.SetItemImage(prize.picture);
  row.SetTitleText(prize.title);
  row.SetSubText(prize.description);
  // The story handler is connected below even for a prize not owned, so this is what keeps that
  // story shut.
  row.button->interactable = prize.owned;
  if (!isStory) return;
  row.button->onClick.Connect(
      [this, id = story->itemSideStoryID] { Start(SideStoryScenarioStart(Owner(), id, "Gacha")); });
}

std::vector<PrizeList::Prize> GachaItemListManager::Prizes() const {
  std::vector<Prize> prizes;
  if (!gachaDetail || !gachaDetail->gachas) return prizes;
  for (const GachaDetailItem& item : gachaDetail->gachas->items) {
    prizes.push_back({item.imagePath, item.presentTitle, item.presentDescription, item.have, item.items});
  }
  return prizes;
}

std::vector<PrizeList::Prize> GachaDrawItemListManager::Prizes() const {
  std::vector<Prize> prizes;
  if (!gachaPlay) return prizes;
  for (const GachaPresent& present : gachaPlay->present) {
    prizes.push_back({present.presentImagePath, present.presentTitle, present.presentDescription, true, present.items});
  }
  return prizes;
}

}  // namespace orchard
