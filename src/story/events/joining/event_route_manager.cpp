/*
 * Offers the routes of the joined event by character and stores the one that is chosen. OnStart
 * picks a tab, whose character number filters the routes into scenarioStatusList; the carousel
 * gets one picture for each, in the same order, so the page in view is an index into that list.
 * Turning a page refreshes the progress text, and DecideRoute stores the route before it asks for
 * the next scene.
 */
#include "story/events/joining/event_route_manager.h"

#include <algorithm>

#include "common/banner_jump.h"
#include "core/answer_queries.h"
#include "core/qarv_main_system.h"
#include "engine/base/strings.h"
#include "story/events/event_texts.h"

namespace orchard {

using namespace QARVMainSystem;

namespace {

bool BelongsTo(const EventRouteStatus& route, int charaNo) {
  const CharacterData* character = GetCharacterData(charaNo);
  return character && std::ranges::count(route.characterIDs, character->characterID) > 0;
}

// The first known character of the first route, be that the prologue.
int FirstRouteCharacter() {
  if (!eventStatus) return 1;
  for (const EventRouteStatus& route : eventStatus->scenarioStatus) {
    for (const std::string& id : route.characterIDs) {
      // Never below 1, so that the tab index in OnStart, which is this minus 1, cannot go
      // negative.
      if (const auto number = CharacterNumberOf(id)) return std::max(*number, 1);
    }
  }
  return 1;
}

}  // namespace

void EventRouteManager::OnStart() {
  isEventStoryPlay = false;
  // Connected before the list is first built, because Show emits onPage and that fills the
  // progress text.
  carousel->onPage.Connect([this](int) { SetScoreText(); });
  InitCharaTab();
  tabManager->ChangeTab(FirstRouteCharacter() - 1);
  SetEventRouteList(tabManager->tabNo + 1);
  if (!isAll) tabManager->LinkCharacterList([this](int charaNo) { SetEventRouteList(charaNo); }, false);
}

void EventRouteManager::InitCharaTab() {
  int charaNo = 0;
  for (const TabManager::Tab& tab : tabManager->tabList) {
    ++charaNo;
    tab.root->SetActive(eventStatus && std::ranges::any_of(eventStatus->scenarioStatus, [&](const auto& route) {
                          return BelongsTo(route, charaNo);
                        }));
  }
}

void EventRouteManager::SetEventRouteList(int charaNo) {
  scenarioStatusList = StoryRoutes();
  std::erase_if(scenarioStatusList, [&](const auto& route) { return !isAll && !BelongsTo(route, charaNo); });
  carousel->Clear();
  for (const EventRouteStatus& route : scenarioStatusList)
    carousel->Add(FileStem(route.imagePath)).SetText(RouteNames(route));
  // With no routes the button is off, yet Show still emits, so SetScoreText runs and can hide the
  // progress.
  decideButton->interactable = !scenarioStatusList.empty();
  carousel->Show(0);
}

void EventRouteManager::SetScoreText() {
  const EventRouteStatus* route = carousel->InView(scenarioStatusList);
  progress->SetActive(route != nullptr);
  if (route) progressText->text = RouteProgressText(*route);
}

void EventRouteManager::DecideRoute() {
  const EventRouteStatus* route = carousel->InView(scenarioStatusList);
  if (!route) return;
  ChooseEventRoute(route->eventStoryID);
  SwitcherOf(Owner()).LoadSceneAsync("EventMain");
}

}  // namespace orchard
