/*
 * Offers the endings that the current event route leads to and starts the scenario of the chosen
 * one. The `Orchard` type compares points on every update and swaps each ending's decide button
 * for its gain buttons. The `Share` type fills a carousel for the open tab and uses the page in
 * view to look up the scenario. Both end in `DecideRoutine`, which plays the scenario only if
 * starting it succeeded.
 */
#include "story/events/ending/event_end_route.h"

#include "core/answer_queries.h"
#include "core/qarv_main_system.h"
#include "core/translation.h"
#include "engine/base/strings.h"

namespace orchard {

using namespace QARVMainSystem;

namespace {

std::vector<EventNextScenario> NextScenariosOf(int stage) {
  std::vector<EventNextScenario> following = GetEventNextScenarios();
  std::erase_if(following, [&](const EventNextScenario& next) { return next.stage != stage; });
  return following;
}

std::string RequiredPointsText(const EventNextScenario& next) {
  return next.route1RequiredMissionPoint ? std::to_string(*next.route1RequiredMissionPoint) : "";
}

// The first ending of that type that is still open; the mark when there is none.
void ShowEnding(ThumnailScript& cell, std::string_view endType) {
  // Cleared endings set the picture too, so when all of them are cleared the last one stays
  // visible under the mark.
  for (const EventEndGetEventStoryEnd& ending : GetEventCurrentEnds()) {
    if (ending.endType != endType) continue;
    cell.SetThumnailImage(FileStem(ending.endID));
    if (!ending.cleared) return;
  }
  cell.SetClearIcon();
}

}  // namespace

void EventEndRoute::OnStart() {
  isEventStoryPlay = false;
  if (type == Type::Orchard) {
    const auto endings = GetEventCurrentEnds();
    if (!endings.empty() && endings[0].endType == "happy") thumnail->SetThumnailImage(FileStem(endings[0].endID));
    return;
  }
  // Both handlers are connected before the first list is filled, so that page changes from then on
  // reach `SetScoreText`.
  carousel->onPage.Connect([this](int) { SetScoreText(); });
  tabManager->onChanged.Connect([this](int tab) { SetEventRouteList(tab == 0 ? kHappyStage : kNormalStage); });
  SetEventRouteList(kHappyStage);
}

void EventEndRoute::OnUpdate() {
  if (type != Type::Orchard) return;
  currentEventPointText->text = std::to_string(GetEventCurrentMissionPoint());
  UpdateButton();
}

void EventEndRoute::UpdateButton() {
  for (const auto& [stage, controls] : {std::pair(kHappyStage, &happy), std::pair(kNormalStage, &normal)}) {
    const auto following = NextScenariosOf(stage);
    // An ending that the route does not lead to offers nothing to read and nothing to gain.
    const bool offered = !following.empty();
    // The last entry is used here and in `Decide`, so the points shown belong to the scenario that
    // the button starts.
    controls->needPointText->text = offered ? RequiredPointsText(following.back()) : "";
    // With 300 required and 250 held, the gain buttons show; at exactly 300 the decide button
    // takes their place.
    const bool isShort = offered && following.back().route1RequiredMissionPoint > GetEventCurrentMissionPoint();
    controls->decideButton->SetActive(offered && !isShort);
    for (const auto& button : controls->gainButtons) button->SetActive(isShort);
  }
}

void EventEndRoute::SetEventRouteList(int stage) {
  // The list and the carousel must change together, one cell for each entry, because `InView`
  // picks the entry that belongs to the visible page.
  nextscenarioList = NextScenariosOf(stage);
  carousel->Clear();
  for (size_t i = 0; i < nextscenarioList.size(); ++i)
    ShowEnding(carousel->Add(""), stage == kHappyStage ? "happy" : "normal");
  carousel->Show(0);
}

void EventEndRoute::SetScoreText() {
  const EventNextScenario* next = carousel->InView(nextscenarioList);
  needPoint->SetActive(next != nullptr);
  if (next) needPointText->text = Translated("必要ポイント　" + RequiredPointsText(*next));
}

void EventEndRoute::DecideEnd() {
  if (const EventNextScenario* next = carousel->InView(nextscenarioList)) Start(DecideRoutine(next->eventScenarioID));
}

void EventEndRoute::Decide(int stage) {
  const auto following = NextScenariosOf(stage);
  if (!following.empty()) Start(DecideRoutine(following.back().eventScenarioID));
}

// The ID is taken by value because the routine can outlive the caller's list of scenarios, from
// which it came.
Routine<> EventEndRoute::DecideRoutine(std::string scenarioID) {
  const InputPause pause;
  if (co_await StartEventScenario(scenarioID)) PlayEventScenario(SwitcherOf(Owner()));
}

}  // namespace orchard
