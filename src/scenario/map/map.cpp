/*
 * Runs the choice of a place as two presses counted in `decideCount`: 0 is choosing, 1 is picked
 * and waiting, 2 is leaving. `Init` shows one map, and `Offer` fills `buttonList` with the points
 * that the script switched on. The pins and the confirm bar both end in `Decide`.
 */
#include "scenario/map/map.h"

#include "core/play/play_request.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/toolkit/focus.h"
#include "scenario/map/map_select_data.h"
#include "ui/kit/sound.h"

namespace orchard {

void Map::Init() {
  const int mapNo = mapSelectData.mapNo;
  const bool known = mapNo >= 0 && mapNo < std::ssize(items);
  if (!known) log::Warning("there is no map {}", mapNo);
  // An unknown number falls back to the first map, so `items` must not be empty. This stays a
  // reference, because the next line compares addresses.
  const MapDataItem& shown = items[known ? mapNo : 0];
  for (const MapDataItem& map : items) map.obj->SetActive(&map == &shown);
  Offer(shown);

  const size_t count = buttonList.size();
  for (size_t index = 0; index < count; ++index) {
    Button& button = *buttonList[index];
    button.navigation = Control::Navigation::kExplicit;
    // The buttons form a ring: with three, the left of the first is (0 + 3 - 1) % 3 = 2, the last.
    // Adding `count` first keeps the unsigned index from wrapping below zero.
    button.neighbours[static_cast<int>(Direction::kLeft)] = buttonList[(index + count - 1) % count];
    button.neighbours[static_cast<int>(Direction::kRight)] = buttonList[(index + 1) % count];
  }
  ShowButton();
  leaveButton->SetActive(count == 0);
  if (count > 0) buttonList.front()->Select();
}

void Map::Offer(const MapDataItem& map) {
  for (size_t index = 0; const MapDataSelectPoint& point : map.selectPoints) {
    // Points and items are paired by position, so the index moves on even for a point that is then
    // skipped.
    const MapSelectDataItem& item = mapSelectData.items[index++];
    point.button->Owner().SetActive(item.isOnSelectPoint);
    if (!item.isOnSelectPoint) continue;
    const bool hasIcon = item.charaIconNo >= 0 && item.charaIconNo < std::ssize(iconSprites);
    point.charaIcon->sprite = hasIcon ? iconSprites[item.charaIconNo] : nullptr;
    point.supIconObj->SetActive(item.isOnSupIcon);
    point.button->onClick.Connect([this, scenario = item.nextScenario] { Decide(scenario); });
    buttonList.push_back(point.button);
  }
}

void Map::Decide(std::string scenario) {
  if (decideCount > 1) return;
  kit::PlaySound(kit::Sound::kOk);
  picked_ = std::move(scenario);
  if (++decideCount == 1) return HideButton();
  PlayRequest::scenario = picked_;
  PlayRequest::playByName = true;
  commonUI_show->ChangeUI(commonUI_hide->Owner());
}

void Map::Cancel() {
  // Only a pick can be taken back; at 2 the screen is already changing.
  if (decideCount != 1) return;
  kit::PlaySound(kit::Sound::kCancel);
  decideCount = 0;
  ShowButton();
}

void Map::OnUpdate() {
  if (input::ButtonDown("Cross")) Cancel();
}

void Map::ShowButton() {
  for (const auto& button : buttonList) button->Owner().SetActive(true);
  pickHint->SetActive(!buttonList.empty());
  confirmBar->SetActive(false);
}

void Map::HideButton() {
  // The focus, not `picked_`, tells which pin stays.
  for (const auto& button : buttonList) button->Owner().SetActive(focus::Current() == &button->Owner());
  pickHint->SetActive(false);
  confirmBar->SetActive(true);
}

}  // namespace orchard
