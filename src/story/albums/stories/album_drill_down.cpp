// How the story album goes down from a stage or an event to its scenarios, and keeps each level's place.
#include <algorithm>

#include "common/look/chapters.h"
#include "core/input_pause.h"
#include "core/my_web_request.h"
#include "core/qarv_main_system.h"
#include "story/albums/stories/scenario_albun_manager.h"
#include "ui/kit/kit.h"

namespace orchard {
// Must run before Push, since it writes to the last level of the hierarchy, which after Push is
// the new one.
void ScenarioAlbunManager::RememberPosition() {
  if (!hierarchyList_tmp.empty()) hierarchyList_tmp.back().verticalNormalizedPosition = list->view->VerticalPosition();
}

// Each entry uses the position up, so of several the last finds the top.
void ScenarioAlbunManager::TakeScenariosPosition(std::ptrdiff_t entries) {
  // With no entries the kept position is not used up and waits for a later level.
  if (entries == 0) return;
  const float position = std::exchange(verticalNormalizedPosition_scenarios, 1);
  list->view->SetVerticalPosition(entries == 1 ? position : 1);
}

void ScenarioAlbunManager::Press(const AlbumRecord& record, bool rebuilt) {
  const FuncType type = record->funcType;
  const bool opensLevel =
      type == FuncType::SetEventStage || type == FuncType::SetEventScenarioList || type == FuncType::SetScenarioList;
  // A press on a rebuilt level leaves `stage_tmp` as it was.
  if (type == FuncType::SetScenarioList && !rebuilt) stage_tmp = record->stage;
  switch (type) {
    case FuncType::SetEventStage: Start(SetEventStage(record)); break;
    case FuncType::SetEventScenarioList: SetEventScenarioList(*record); break;
    case FuncType::EventStoryScenarioStart: Start(EventStoryScenarioStart(record)); break;
    case FuncType::SideStoryScenarioStart: Start(SideStoryScenarioStart(record)); break;
    // The stage is passed by value, so the routine has its own copy while it waits for the server.
    case FuncType::SetScenarioList: Start(SetScenarioList(record->stage, false)); break;
    case FuncType::ScenarioStart: Start(ScenarioStart(record)); break;
  }
  kit::PlaySound(opensLevel ? kit::Sound::kChange : kit::Sound::kOk);
}

// Opens a stage's scenarios. On a return it skips the request and builds the level from the held
// answer and `heldStageTitle`; otherwise it asks the server first, because Scenarios reads that
// answer.
Routine<> ScenarioAlbunManager::SetScenarioList(QARVMainSystem::Stage stage, bool isReturned) {
  RememberPosition();
  if (!isReturned) {
    const InputPause pause;
    verticalNormalizedPosition_stages = list->view->VerticalPosition();
    const auto got = co_await MyWebRequest::Post("user/stage/get", YESNO, Form{{"stageID", stage.stageID}}.WithLang());
    // Without an answer nothing has been pushed, so the player stays on the level he pressed.
    if (!got.answered) co_return;
    heldStageTitle = ChapterTitle(stage.stage, stage.stageTitle);
  }
  Push(Scenarios(heldStageTitle));
  TakeScenariosPosition();
  returnStageButton->interactable = true;
}

// The record is taken by value: this shared pointer keeps the event alive during the request, even
// if its level is dropped meanwhile.
Routine<> ScenarioAlbunManager::SetEventStage(AlbumRecord event) {
  const InputPause pause;
  const auto got = co_await MyWebRequest::Post("event/read/get", YESNO, Form{{"eventID", event->eventID}}.WithLang());
  if (!got.answered) co_return;
  // The position is remembered after the wait, so a failed request changes nothing here.
  RememberPosition();
  Push(EventStages(*event, tab2No));
  const auto sideStories = hierarchyList_tmp.back().CountOf(FuncType::SideStoryScenarioStart);
  // One side story takes the kept position, three use it up and start at the top, and none leaves
  // it for SetEventScenarioList.
  TakeScenariosPosition(sideStories);
  if (sideStories > 0) returnStageButton->interactable = true;
  // When the level has event stages, their position replaces the one set for the side stories.
  if (hierarchyList_tmp.back().CountOf(FuncType::SetEventScenarioList) > 0) {
    list->view->SetVerticalPosition(verticalNormalizedPosition_stages);
  }
}

// Needs no request, because the pressed entry already carries its scenarios.
void ScenarioAlbunManager::SetEventScenarioList(const ScenarioAlbumButton& eventStage) {
  RememberPosition();
  Push(EventScenarios(eventStage));
  TakeScenariosPosition();
}

}  // namespace orchard
