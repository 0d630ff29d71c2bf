// The way from a story screen into the scenario engine.
#include "assets/flow/change_scene_async.h"
#include "core/answer_queries.h"
#include "core/device_storage.h"
#include "core/dialog/my_dialog.h"
#include "core/input_pause.h"
#include "core/language.h"
#include "core/my_web_request.h"
#include "core/play/play_request.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "engine/scene/screens.h"
#include "scenario/script/conversion.h"
#include "story/main/story_manager.h"

namespace orchard {
namespace {

using QARVMainSystem::scenarioStart;

constexpr Caption kNotStarted{"話は始まらず、\nストーリーチケットも使われていません。",
                              "The chapter did not start, and no story ticket was used.",
                              "Das Kapitel hat nicht begonnen, und es wurde kein Story-Ticket verbraucht.",
                              "Le chapitre n’a pas commencé et aucun ticket n’a été utilisé."};

// A story that was read to its end begins again, which costs its affection.
Routine<bool> ConfirmRereading() {
  const auto* status = QARVMainSystem::GetCurrentScenarioStatus();
  if (status && !status->nextScenarios.empty()) co_return true;
  co_return co_await MyDialog::shared->ShowDialogYESNO(
      TextOf(Etc().whenRereadingTheStoryFromTheBeginningOnlyAffectionIsReset));
}

Routine<> PauseForAFrame() {
  const InputPause pause;
  co_await NextFrame();
}

}  // namespace

Routine<> StoryManager::StartRoutine(int route, bool routeSelected) {
  if (!co_await ConfirmRereading()) co_return;
  if (sceneName == SceneName::StorySelectEnd && !co_await FetchEnding(route)) co_return;
  if (!scenarioStart) co_return;
  if (const std::string gate = GateBeforeStart(routeSelected); !gate.empty()) co_return SwitcherOf(Owner()).Visit(gate);
  const int tickets = scenarioStart->requiredTicket.value_or(0);
  if (QARVMainSystem::StoryGaugeGet() < tickets) co_return PurchaseOrReplenishStoryGauge();
  // A ticket that the device cannot keep taken would be there again at the next start.
  if (tickets > 0 && !co_await DeviceStorage::CheckCanSave(kNotStarted)) co_return;

  co_await PauseForAFrame();
  // An ending is a scenario of its own, with one route.
  if (sceneName == SceneName::StorySelectEnd) scenarioStart->routeChoice = kNormalRoute;
  if (sceneName == SceneName::StorySelectRoute) scenarioStart->routeChoice = route;
  PlayRequest::returnScene.clear();
  Play();
}

Routine<bool> StoryManager::FetchEnding(int route) {
  const InputPause pause;
  const Form form{{"scenarioID", route == kHappyRoute ? happyScenarioID : normalScenarioID}};
  co_return (co_await MyWebRequest::Post("user/scenario/start", YESNO, form.WithLang())).answered;
}

std::string StoryManager::GateBeforeStart(bool routeSelected) const {
  if (!routeSelected && !scenarioStart->route2ScenarioData.empty()) return "StorySelectRoute";
  const bool beforeTheGate = sceneName == SceneName::Story || sceneName == SceneName::StoryMission;
  return beforeTheGate && scenarioStart->route1RequiredStoryPoint != 0 ? "StoryMissionAffection" : "";
}

bool StoryManager::PeepCheck() { return scenarioStart && HasPreviewEnd(*scenarioStart); }

void StoryManager::StartPeepStory() {
  PlayRequest::returnScene = screens::ActiveName();
  PlayRequest::isPeep = true;
  Play();
}

void StoryManager::Play() {
  QARVMainSystem::isSideStoryPlay = false;
  QARVMainSystem::isEventStoryPlay = false;
  SwitcherOf(Owner()).LoadSceneAsync("Main");
}

}  // namespace orchard
