/*
 * Shows or hides the footer after each screen load and refreshes its balloons at every update. A
 * section button lays the trail for the way back anew and then changes the screen. The Event
 * button first fetches the state from the server, then opens the pop-up or goes to the list.
 */
#include "account/bars/footer_manager.h"

#include "account/bars/home_hint.h"
#include "common/header_hooter_common_script.h"
#include "core/answer_queries.h"
#include "core/my_web_request.h"
#include "core/written_forms.h"
#include "engine/base/clock.h"
#include "ui/utilities/visibility.h"

namespace orchard {

void FooterManager::OnCreate() {
  screens::loaded.Connect(*this, [this](const std::string& screen, LoadMode) {
    CheckFooter(screen);
    UpdateFREE();
  });
}

void FooterManager::CheckFooter(std::string_view screen) {
  using namespace HeaderHooterCommonScript;
  SetShown(footerObj, CheckHeaderFooter(screen, Type::Footer));
}

void FooterManager::OnUpdate() {
  UpdateFREE();
  UpdateStoryEffect();
}

void FooterManager::UpdateFREE() {
  // Recovery at 12:00 leaves two minutes at 11:58, which the countdown shows at home; at 12:01 the
  // rest is negative and the badge appears. Exactly zero still counts as waiting.
  const TimeSpan left = QARVMainSystem::GetWatchRecoveryTime_FREE() - clock::LocalNow();
  const bool available = left < TimeSpan();
  if (!available) {
    moviereward_ballon_nextTimeText->text = TimeLeft(left);
  }
  moviereward_ballon->SetActive(available);
  moviereward_ballon_nextTime->SetActive(!available && IsAtHome());
}

void FooterManager::UpdateStoryEffect() {
  // While the answer is unknown the effect keeps its state; away from home it goes off.
  storyEffect->SetActive(IsAtHome() && CanAffordStory().value_or(storyEffect->IsActiveSelf()));
}

void FooterManager::OpenSection(const std::string& screen) {
  if (ChangeSceneAsync::isProcessing || screen == screens::ActiveName()) return;
  // The trail must be ready before the load, since the header then asks whether there is a way
  // back.
  ChangeSceneAsync::ResetReturnScene();
  if (screen != "MyPage") ChangeSceneAsync::returnSceneName.emplace_back("MyPage");
  changeSceneAsync->LoadSceneAsync(screen);
}

Routine<> FooterManager::PushEventRoutine() {
  const bool answered = (co_await MyWebRequest::Post("event/get", YESNO)).answered;
  // Comes before the early return, so that a failed request does not leave the input off.
  SetInputEnabled(true);
  if (!answered) co_return;
  if (QARVMainSystem::GetJoiningEvent()) {
    eventTapPOP->SetActive(true);
  } else {
    OpenEventList();
  }
}

void FooterManager::OpenEvent(const std::string& screen) {
  // The footer outlives the screen, so the pop-up would otherwise stay open over the next one.
  eventTapPOP->SetActive(false);
  changeSceneAsync->Visit(screen);
}

}  // namespace orchard
