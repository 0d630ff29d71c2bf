/*
 * Answers questions about the joined event by combining several records. The chosen route is kept
 * in the preferences, not in an answer; its ID selects the matching entries of `eventStatus` and
 * the matching story of `eventEndGet`. A route can have several entries in `eventStatus`: single
 * values are read from the first, while the setters write to all of them.
 */
#include "core/answer_queries.h"

#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "engine/base/strings.h"

namespace orchard::QARVMainSystem {
namespace {

// Matches a part of the ID, not the whole, and returns the first hit: "prologue" finds an ID such
// as "x_prologue_1".
template <typename Item>
const Item* FindContaining(const std::vector<Item>& items, MaybeText Item::* id, std::string_view piece) {
  for (const Item& item : items) {
    if (Contains(item.*id, piece)) return &item;
  }
  return nullptr;
}

// The field of an item that may be null.
template <typename Item, typename Field>
Field FieldOf(const Item* item, Field Item::* field) {
  // A null item gives a default-made field, which for the optional and `Maybe` types means absent,
  // so callers can chain a lookup and a field without a check between them.
  return item ? item->*field : Field();
}

const EventSelectableStory* SelectablePrologue() {
  if (!eventStart) return nullptr;
  return FindContaining(eventStart->selectableStories, &EventSelectableStory::eventStoryID, "prologue");
}

// The pointers lead into `eventStatus`, so use them at once and do not keep them across a wait.
std::vector<EventStatusScenarioStatus*> RouteEntries() {
  std::vector<EventStatusScenarioStatus*> entries;
  const MaybeText route = GetEventCurrentStoryID();
  // Leaves before the loop, so that no entry is compared with an absent route.
  if (!eventStatus || route.IsAbsent()) return entries;
  for (auto& entry : eventStatus->scenarioStatus) {
    if (entry.eventStoryID == route) entries.push_back(&entry);
  }
  return entries;
}

const EventEndGetEventStory* RouteWithEnds() {
  if (!eventEndGet) return nullptr;
  return FindBy(eventEndGet->eventStories, &EventEndGetEventStory::eventStoryID, GetEventCurrentStoryID());
}

}  // namespace

QARVEvent* GetJoiningEvent() { return eventGet ? FindBy(eventGet->events, &QARVEvent::status, 1) : nullptr; }

std::string GetEventCurrentBannerPath() {
  // The field lists paths separated by semicolons, and the last one is taken: "a;b;c" gives "c".
  return Split(FieldOf(GetJoiningEvent(), &QARVEvent::eventMainImages), ';').back();
}

int GetEventCurrentRestTime() { return eventStatus ? eventStatus->restTime.value_or(0) : 0; }

MaybeText GetEventPrologueStoryIDFromEventStart() {
  return FieldOf(SelectablePrologue(), &EventSelectableStory::eventStoryID);
}

MaybeText GetEventPrologueScenarioIDFromEventStart() {
  return FieldOf(SelectablePrologue(), &EventSelectableStory::firstScenarioID);
}

MaybeText GetEventPrologueStoryIDFromEventStatus() {
  constexpr auto kId = &EventStatusScenarioStatus::eventStoryID;
  return eventStatus ? FieldOf(FindContaining(eventStatus->scenarioStatus, kId, "prologue"), kId) : MaybeText();
}

MaybeText GetEventCurrentStoryID() {
  // Asks for the key first, so that a route never chosen is absent rather than an empty text.
  return prefs::HasKey(keys::kEventRouteId) ? MaybeText(prefs::GetString(keys::kEventRouteId)) : MaybeText();
}

EventStatusScenarioStatus* GetEventCurrentRouteStatus() {
  const auto entries = RouteEntries();
  return entries.empty() ? nullptr : entries.front();
}

MaybeText GetEventCurrentScenarioID() {
  return FieldOf(GetEventCurrentRouteStatus(), &EventStatusScenarioStatus::currentEventScenarioID);
}

int GetEventCurrentStoryPoint() {
  return FieldOf(GetEventCurrentRouteStatus(), &EventStatusScenarioStatus::currentStoryPoint).value_or(0);
}

int GetEventCurrentMissionPoint() {
  return FieldOf(GetEventCurrentRouteStatus(), &EventStatusScenarioStatus::currentMissionPoint).value_or(0);
}

void SetEventCurrentStoryPoint(std::optional<int> value) {
  // Writes every entry of the route, so that they agree whichever one is read later.
  for (auto* entry : RouteEntries()) entry->currentStoryPoint = value;
}

void SetEventCurrentMissionPoint(std::optional<int> value) {
  for (auto* entry : RouteEntries()) entry->currentMissionPoint = value;
}

MaybeList<EventStatusScenarioStatusNextScenario> GetEventNextScenarios() {
  // Unlike the single values, this does not stop at the first entry: one without the list is
  // passed over for a later one that has it.
  for (const auto* entry : RouteEntries()) {
    if (!entry->nextScenarios.IsAbsent()) return entry->nextScenarios;
  }
  return {};
}

CharacterData* GetEventCurrentCharacterData() {
  const auto* route = GetEventCurrentRouteStatus();
  // The check for an empty list must come before `front()`, which is undefined on one. Only the
  // route's first character counts.
  if (!characterGet || !route || route->characterIDs.empty()) return nullptr;
  return FindBy(characterGet->characters, &CharacterData::characterID, route->characterIDs.front());
}

int GetEventCurrentCharacterNumber() {
  const CharacterData* character = GetEventCurrentCharacterData();
  // The pointer leads into the same vector, so the difference is its index: the third entry gives
  // 2. Without a character the result is 0, which is also the index of the common entry.
  return character ? static_cast<int>(character - characterGet->characters.data()) : 0;
}

MaybeList<EventEndGetEventStoryEnd> GetEventCurrentEnds() {
  return FieldOf(RouteWithEnds(), &EventEndGetEventStory::ends);
}

MaybeText GetEventCurrentCommonFirstScenarioID() {
  const auto* route = RouteWithEnds();
  if (!route) return {};
  const auto* stage = FindContaining(route->stages, &EventEndGetEventStoryStage::stageID, "common");
  return FieldOf(stage, &EventEndGetEventStoryStage::firstScenarioID);
}

std::string GetEventCurrentRouteProgressTitle() {
  const auto* route = GetEventCurrentRouteStatus();
  if (!route) return "";
  // Both end flags matter only once the route has a stage and a story. Clearing is tested before
  // selecting, so with both set the title is empty; with neither, or before the route has begun,
  // the started scenario gives the title.
  const bool begun = route->stage && route->story;
  if (begun && isEventEndRouteClear) return "";
  if (begun && isEventEndRouteSelect) return "NEXT " + TextOf(Etc().endingBranch);
  return eventScenarioStart ? "NEXT " + eventScenarioStart->title : "";
}

}  // namespace orchard::QARVMainSystem
