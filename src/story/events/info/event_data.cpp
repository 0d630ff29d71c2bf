/*
 * Shows how far each route of the joined event has been read, along with the player's own route
 * and points, and leaves the event on request. The route in view decides the progress text, while
 * the route's name and the points are rewritten every frame.
 */
#include "story/events/info/event_data.h"

#include "core/answer_queries.h"
#include "core/system_text_manager.h"
#include "core/written_forms.h"
#include "engine/base/strings.h"
#include "story/events/event_texts.h"

namespace orchard {

void EventData::OnStart() {
  eventEndText->text = TextOf(Etc().eventEndPOP);
  // Connected before the routes are added: SetScoreText runs only from this signal, so Show at the
  // end of SetEventRouteList must find it in place.
  carousel->onPage.Connect([this](int) { SetScoreText(); });
  SetEventRouteList();
}

void EventData::SetEventRouteList() {
  scenarioStatusList = StoryRoutes();
  // Opens on the chosen route, or on the first page if no route matches.
  int chosen = 0;
  for (int page = 0; const EventRouteStatus& route : scenarioStatusList) {
    carousel->Add(FileStem(route.imagePath));
    if (route.eventStoryID == QARVMainSystem::GetEventCurrentStoryID()) chosen = page;
    ++page;
  }
  carousel->Show(chosen);
}

void EventData::SetScoreText() {
  const EventRouteStatus* route = carousel->InView(scenarioStatusList);
  progressText->text = route ? RouteProgressText(*route) : "";
}

void EventData::TextUpdate() {
  const auto* character = QARVMainSystem::GetEventCurrentCharacterData();
  // Until the route's character is known, both texts stay as they are.
  if (!character) return;
  routeText->text = WesternFullName(character->lastName, character->firstName);
  pointText->text = std::to_string(QARVMainSystem::GetEventCurrentMissionPoint());
}

void EventData::GoScenarioAlbum() {
  AimAlbumAtEventRoute();
  SwitcherOf(Owner()).LoadSceneAsync("ScenarioAlbum");
}

Routine<> EventData::EventEndRoutine() {
  const InputPause pause;
  if (!co_await PostAboutJoinedEvent("event/end", YESNO)) co_return;
  // Reached only once the request was answered; after a failed one the saved route is kept.
  ForgetEventRoute();
  SwitcherOf(Owner()).LoadSceneAsync("Event");
  ChangeSceneAsync::ResetReturnScene();
}

}  // namespace orchard
