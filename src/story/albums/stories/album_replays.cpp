// How the story album starts a replay, and what it leaves behind for the way back.
#include "assets/flow/change_scene_async.h"
#include "assets/flow/stopover.h"
#include "common/album_tabs.h"
#include "core/my_web_request.h"
#include "core/play/play_request.h"
#include "core/qarv_main_system.h"
#include "story/albums/stories/scenario_albun_manager.h"

namespace orchard {

// Notes the list's position before the request goes out. An unanswered request ends the routine
// with starting_ unchanged and the pop-up closed; the answer may be read from
// QARVMainSystem::scenarioStart after that check and not before.
Routine<> ScenarioAlbunManager::ScenarioStart(AlbumRecord record) {
  RememberPosition();
  // Lives until the routine ends, so the pause spans the whole wait for the answer.
  const InputPause pause;
  const Form form{{"scenarioID", record->stageScenario.scenarioID}};
  if (!(co_await MyWebRequest::Post("user/scenario/start", YESNO, form.WithLang())).answered) co_return;
  const auto& answer = *QARVMainSystem::scenarioStart;
  // A filled route2ScenarioData means two routes. Here a route's button opens if that route has
  // been read, whereas side and event stories pass true for both.
  OfferRoutes(record, !answer.route2ScenarioData.empty(), answer.readRoute1, answer.readRoute2);
}

Routine<> ScenarioAlbunManager::SideStoryScenarioStart(AlbumRecord record) {
  const InputPause pause;
  const Form form{{"sideStoryID", record->sideStoryData.sideStoryID}};
  if (!(co_await MyWebRequest::Post("user/sidestory/start", YESNO, form.WithLang())).answered) co_return;
  OfferRoutes(record, !QARVMainSystem::sideStoryStart->route2ScenarioData.empty(), true, true);
}

Routine<> ScenarioAlbunManager::EventStoryScenarioStart(AlbumRecord record) {
  const InputPause pause;
  const Form form{{"eventID", record->eventID}, {"scenarioID", record->eventScenarioID}};
  if (!(co_await MyWebRequest::Post("event/scenario/start", YESNO, form.WithLang())).answered) co_return;
  RememberPosition();
  OfferRoutes(record, !QARVMainSystem::eventScenarioStart->route2ScenarioData.empty(), true, true);
}

// Stores the record first, because SelectRouteDecide and HandOver take none and work from
// starting_. With one route the scene change follows at once; with two it waits for the player's
// choice.
void ScenarioAlbunManager::OfferRoutes(AlbumRecord record, bool twoRoutes, bool normal, bool happy) {
  starting_ = std::move(record);
  twoRoutes ? ShowPOPUP_SelectRoute(normal, happy) : HandOver();
}

void ScenarioAlbunManager::ShowPOPUP_SelectRoute(bool normal, bool happy) const {
  normalRouteButton->interactable = normal;
  happyRouteButton->interactable = happy;
  POPUP_SelectRoute->SetActive(true);
}

// Writes the choice into the answer belonging to this kind of story, 1 for normal and 2 for happy,
// before HandOver leaves the scene.
void ScenarioAlbunManager::SelectRouteDecide(int route) {
  switch (starting_->funcType) {
    case FuncType::SideStoryScenarioStart: QARVMainSystem::sideStoryStart->routeChoice = route; break;
    case FuncType::EventStoryScenarioStart: QARVMainSystem::eventScenarioStart->routeChoice = route; break;
    default: QARVMainSystem::scenarioStart->routeChoice = route;
  }
  HandOver();
}

// Does nothing while the record is null, as it is from OnStart until HandOver stores a side story.
void ScenarioAlbunManager::MarkSideStoryRead() {
  if (scenarioAlbumButton_ret) scenarioAlbumButton_ret->isReaded = true;
}

void ScenarioAlbunManager::HandOver() {
  const bool sideStory = starting_->funcType == FuncType::SideStoryScenarioStart;
  const bool eventStory = starting_->funcType == FuncType::EventStoryScenarioStart;
  hierarchyList_static = hierarchyList_tmp;
  handedOverTabs = {TAB1->tabNo, TAB2->tabNo};
  std::tie(album_tabs::retTab1No, album_tabs::retTab2No) = handedOverTabs;
  verticalNormalizedPosition_scenarios = list->view->VerticalPosition();
  // A side story copies stage_tmp even when it is empty, which clears stage_static. A main story
  // overwrites it with a real stage or leaves it alone, and an event story does not touch it.
  if (sideStory || (!eventStory && stage_tmp)) stage_static = stage_tmp;
  if (sideStory) scenarioAlbumButton_ret = starting_;
  if (eventStory) Stopover::isChangeSceneAsyncResetReturnScene = false;

  // At most one of the two is true, and a main story clears both.
  QARVMainSystem::isSideStoryPlay = sideStory;
  QARVMainSystem::isEventStoryPlay = eventStory;
  PlayRequest::returnScene = "ScenarioAlbum";
  SwitcherOf(Owner()).LoadSceneAsync("Main");
}

}  // namespace orchard
