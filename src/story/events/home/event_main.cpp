#include "story/events/home/event_main.h"

#include <algorithm>

#include "core/answer_queries.h"
#include "core/event_time_limit.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "story/events/event_texts.h"
#include "story/events/joined_event.h"

namespace orchard {

using namespace QARVMainSystem;

namespace {

// An open reward without a time of its own has `restTime`, or no text.
std::string RewardStateText(const EventStatusRewardResult& reward, std::optional<int> restTime = std::nullopt) {
  if (reward.rewardStatus == "cleard") return TextOf(Etc().alreadyAcquired);
  if (reward.rewardStatus == "failed") return TextOf(Etc().timeout);
  const std::optional<int> seconds = reward.remainTime ? reward.remainTime : restTime;
  return seconds ? TimeLeftText(*seconds) : "";
}

bool NeedsMissionPoints(const EventNextScenario& next) {
  return next.route1RequiredMissionPoint != 0 || next.route2RequiredMissionPoint != 0;
}

}  // namespace

void EventMain::OnStart() {
  isEventStoryPlay = false;
  eventStart.reset();
  missionObj->SetActive(std::ranges::any_of(GetEventNextScenarios(), NeedsMissionPoints));
  headLineText->text = GetEventCurrentRouteProgressTitle();
  limitText->text = TextOf(Etc().remainingTime);
  CreateItemList();
}

void EventMain::OnUpdate() { limitTimeText->text = DurationText(GetEventCurrentRestTime()); }

void EventMain::CreateItemList() {
  const EventRewardStatus status = eventRewardStatus.value_or(EventRewardStatus());
  for (const EventStatusRewardResult& reward : status.rewardResults) {
    carousel->Add(FileStem(reward.imagePath)).SetText(RewardStateText(reward));
  }
  for (const EventStatusReadResult& read : status.readResults) {
    if (read.thumbnail.IsAbsent()) continue;
    carousel->Add(FirstPictureName(read.thumbnail))
        .SetText(read.status ? TextOf(Etc().alreadyAcquired) : TimeLeftText(GetEventCurrentRestTime()));
  }
  carousel->Show(0);
  itemText->text =
      status.rewardResults.empty() ? "" : RewardStateText(status.rewardResults[0], status.restTime.value_or(0));
}

void EventMain::ALBUM() {
  AimAlbumAtEventRoute();
  SwitcherOf(Owner()).Visit("ScenarioAlbum");
}

Routine<> EventMain::NextScenarioRoutine() {
  ChangeSceneAsync& switcher = SwitcherOf(Owner());
  if (prefs::GetInt(keys::kEventEndAfterFlag) == 1) co_return switcher.LoadSceneAsync("EventRoute");

  const InputPause pause;
  if (!co_await PostAboutJoinedEvent("event/status", YESNO)) co_return;
  if (co_await CheckEventLimitOver()) co_return switcher.LoadSceneAsync("MyPage");

  const auto following = GetEventNextScenarios();
  if (following.size() != 1 && !co_await PostAboutJoinedEvent("event/end/get", OK_RETRY)) co_return;
  if (following.size() > 1) co_return switcher.LoadSceneAsync("EventEndRoute");

  const MaybeText scenarioID =
      following.empty() ? GetEventCurrentCommonFirstScenarioID() : following[0].eventScenarioID;
  if (scenarioID.empty())
    co_return log::Error("The event route {} has no scenario to start", std::string(GetEventCurrentStoryID()));
  if (co_await StartEventScenario(scenarioID)) EnterStartedScenario();
}

void EventMain::EnterStartedScenario() {
  const bool needsMission = eventScenarioStart->route1RequiredMissionPoint != 0;
  if (!needsMission && eventScenarioStart->route1RequiredStoryPoint == 0) return PlayEventScenario(SwitcherOf(Owner()));
  nextScenarioID = eventScenarioStart->eventScenarioID;
  SwitcherOf(Owner()).Visit(needsMission ? "EventMission" : "EventAffection");
}

}  // namespace orchard
