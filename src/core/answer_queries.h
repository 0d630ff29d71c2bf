// Questions that several screens ask of the kept answers. Where a record is absent or nothing matches, the result is
// null, absent, empty, false or 0, and a setter does nothing.
#pragma once

#include <string_view>

#include "core/answers.h"

namespace orchard::QARVMainSystem {

// The first item whose `field` equals `value`: FindBy(storyGet->stories, &Story::storyID, id).
template <typename List, typename Field, typename Value>
auto FindBy(List& items, Field field, const Value& value) -> decltype(items.data()) {
  for (auto& item : items) {
    if (item.*field == value) return &item;
  }
  return nullptr;
}

// The entry of the character list at that index; 0 is the common entry.
CharacterData* GetCharacterData(int number);
int Gems();
int Hearts();

// The main story of the selected character.
ScenarioStatus* GetCurrentScenarioStatus();
void SetCurrentScenarioStatus_CurrentStoryPoint(std::optional<int> value);
void SetCurrentScenarioStatus_CurrentMissionPoint(std::optional<int> value);

// Any main story.
ScenarioStatus* GetUserStatusScenarioStatus(std::string_view storyID);
StoryStatusScenarioData* GetMainScenarioStatus(std::string_view storyID);
bool CheckMainScenarioAllReaded(std::string_view storyID);
bool CheckScenarioReaded(const ScenarioStart& scenario);
// Some story's second stage is cleared.
bool CheckStressCheckPromo();

// The joined event.
QARVEvent* GetJoiningEvent();
std::string GetEventCurrentBannerPath();
int GetEventCurrentRestTime();
MaybeText GetEventPrologueStoryIDFromEventStart();
MaybeText GetEventPrologueScenarioIDFromEventStart();
MaybeText GetEventPrologueStoryIDFromEventStatus();

// The route that the player chose in it.
MaybeText GetEventCurrentStoryID();
EventStatusScenarioStatus* GetEventCurrentRouteStatus();
MaybeText GetEventCurrentScenarioID();
int GetEventCurrentStoryPoint();
int GetEventCurrentMissionPoint();
void SetEventCurrentStoryPoint(std::optional<int> value);
void SetEventCurrentMissionPoint(std::optional<int> value);
MaybeList<EventStatusScenarioStatusNextScenario> GetEventNextScenarios();
CharacterData* GetEventCurrentCharacterData();
int GetEventCurrentCharacterNumber();
MaybeList<EventEndGetEventStoryEnd> GetEventCurrentEnds();
MaybeText GetEventCurrentCommonFirstScenarioID();
std::string GetEventCurrentRouteProgressTitle();

PresentList* GetEventPresentInfo(std::string_view presentID);
PresentList* GetEventPresentInfoForItem(std::string_view itemMID);
SideStoryData* GetSideStoryData(std::string_view sideStoryID);

// That non-consumable product is in `purchaseProducts` and not yet marked as bought.
bool CheckNonConsumableRestore(std::string_view productID);

}  // namespace orchard::QARVMainSystem
