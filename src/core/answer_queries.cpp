/*
 * Looks things up in the kept answers, checking first that the record is there and then searching
 * its list from the front. The results are pointers into the records themselves, so a caller that
 * writes through one changes the kept answer, as the two setters here do. The lookups build on
 * each other: the selected character's number gives the character, its story ID gives the status.
 */
#include "core/answer_queries.h"

#include <algorithm>

#include "core/qarv_main_system.h"

namespace orchard::QARVMainSystem {

using std::ranges::all_of;
using std::ranges::any_of;

CharacterData* GetCharacterData(int number) {
  // `std::ssize` is signed, so the comparison with `number` stays a signed one. With three
  // characters, 0 to 2 pass, while -1 and 3 give null.
  if (!characterGet || number < 0 || number >= std::ssize(characterGet->characters)) return nullptr;
  return &characterGet->characters[number];
}

int Gems() { return userStatus ? userStatus->coin.value_or(0) : 0; }

int Hearts() { return userStatus ? userStatus->point.value_or(0) : 0; }

ScenarioStatus* GetCurrentScenarioStatus() {
  const CharacterData* character = GetCharacterData(selectCharaNumber);
  return character ? GetUserStatusScenarioStatus(character->storyID) : nullptr;
}

void SetCurrentScenarioStatus_CurrentStoryPoint(std::optional<int> value) {
  // An absent `value` clears the point instead of setting it to 0.
  if (auto* status = GetCurrentScenarioStatus()) status->currentStoryPoint = value;
}

void SetCurrentScenarioStatus_CurrentMissionPoint(std::optional<int> value) {
  if (auto* status = GetCurrentScenarioStatus()) status->currentMissionPoint = value;
}

ScenarioStatus* GetUserStatusScenarioStatus(std::string_view storyID) {
  return userStatus ? FindBy(userStatus->scenarioStatus, &ScenarioStatus::storyID, storyID) : nullptr;
}

StoryStatusScenarioData* GetMainScenarioStatus(std::string_view storyID) {
  return storyStatus ? FindBy(storyStatus->scenarioData, &StoryStatusScenarioData::storyID, storyID) : nullptr;
}

// An unknown story is not all read, but a known one without stages is, because `all_of` holds for
// an empty list; the same goes for a stage without scenarios.
bool CheckMainScenarioAllReaded(std::string_view storyID) {
  const auto* story = GetMainScenarioStatus(storyID);
  return story && all_of(story->stages, [](const StoryStatusStage& stage) {
           return all_of(stage.scenarios, &StoryStatusStageScenario::read);
         });
}

bool CheckScenarioReaded(const ScenarioStart& scenario) {
  // One entry must both carry the ID and be read; a read scenario beside an unread match does not
  // count.
  const auto holdsItRead = [&](const StoryStatusStage& stage) {
    return any_of(stage.scenarios,
                  [&](const auto& entry) { return entry.read && entry.scenarioID == scenario.scenarioID; });
  };
  return storyStatus && any_of(storyStatus->scenarioData, [&](const StoryStatusScenarioData& story) {
           return story.storyID == scenario.storyID && any_of(story.stages, holdsItRead);
         });
}

bool CheckStressCheckPromo() {
  return storyGet && any_of(storyGet->stories, [](const Story& story) {
           return any_of(story.stages, [](const Stage& stage) { return stage.stage == 2 && stage.cleared; });
         });
}

PresentList* GetEventPresentInfo(std::string_view presentID) {
  return presentGet ? FindBy(presentGet->presents, &PresentList::presentID, presentID) : nullptr;
}

PresentList* GetEventPresentInfoForItem(std::string_view itemMID) {
  if (!presentGet) return nullptr;
  // Iterates by reference, since the returned address must be that of the record's entry and not
  // of a copy. If several presents hold the item, the first wins.
  for (PresentList& present : presentGet->presents) {
    if (FindBy(present.items, &PresentItem::itemMID, itemMID)) return &present;
  }
  return nullptr;
}

SideStoryData* GetSideStoryData(std::string_view sideStoryID) {
  return sideStoryGet ? FindBy(sideStoryGet->sideStories, &SideStoryData::sideStoryID, sideStoryID) : nullptr;
}

bool CheckNonConsumableRestore(std::string_view productID) {
  const PurchaseProduct* product = FindBy(purchaseProducts, &PurchaseProduct::StoreProductId, productID);
  return product && product->isNonConsumable && !product->isNonConsumablePurchased;
}

}  // namespace orchard::QARVMainSystem
