/*
 * Runs the joined event's home screen. At the start it fills the headline and a carousel of
 * rewards, then rewrites the time left every frame. A turned page leads by its number to the
 * record in one of two lists, which therefore must keep the carousel's order. Starting the next
 * scenario is a chain of requests, any of which can end it, and finishes in the story itself, a
 * points gate or another screen.
 */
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
  // A settled state comes before any time, so an earned or missed reward shows no time even if it
  // has one.
  if (reward.rewardStatus == "cleard") return TextOf(Etc().alreadyAcquired);
  if (reward.rewardStatus == "failed") return TextOf(Etc().timeout);
  const std::optional<int> seconds = reward.remainTime ? reward.remainTime : restTime;
  return seconds ? TimeLeftText(*seconds) : "";
}

// What a reward is over what earns it, leaving out what is not known.
std::string CardText(const std::string& what, const std::string& earnedBy) {
  // With one of the two empty, adding them gives just the other, without an empty line.
  return what.empty() || earnedBy.empty() ? what + earnedBy : what + "\n" + earnedBy;
}

bool NeedsMissionPoints(const EventNextScenario& next) {
  // The requirements are optional, and an empty optional is unequal to 0, so a missing route 1
  // value counts as needed too.
  return next.route1RequiredMissionPoint != 0 || next.route2RequiredMissionPoint != 0;
}

}  // namespace

void EventMain::OnStart() {
  // Ends the story mode that PlayEventScenario switched on, and drops the answer kept from
  // joining.
  isEventStoryPlay = false;
  eventStart.reset();
  missionObj->SetActive(std::ranges::any_of(GetEventNextScenarios(), NeedsMissionPoints));
  headLineText->text = GetEventCurrentRouteProgressTitle();
  limitText->text = TextOf(Etc().remainingTime);
  CreateItemList();
}

void EventMain::OnUpdate() { limitTimeText->text = DurationText(GetEventCurrentRestTime()); }

// Each card says what the reward is and what earns it; the line above the cards tells how it stands.
void EventMain::CreateItemList() {
  // Without a reward status the lists stay empty, and the line above the cards is blank.
  const EventRewardStatus status = eventRewardStatus.value_or(EventRewardStatus());
  rewardResultList = status.rewardResults;
  readResultList.clear();
  for (const EventStatusRewardResult& reward : rewardResultList) {
    ThumnailScript& cell = carousel->Add(FileStem(reward.imagePath));
    cell.SetText(CardText(reward.rewardTitle, RewardConditionText(reward)));
    if (reward.rewardStatus == "cleard") cell.SetClearIcon();
  }
  for (const EventStatusReadResult& read : status.readResults) {
    // Skipped before both the list and the carousel, so that the two stay in step.
    if (read.thumbnail.IsAbsent()) continue;
    readResultList.push_back(read);
    ThumnailScript& cell = carousel->Add(FirstPictureName(read.thumbnail));
    cell.SetText(CardText(ReadRewardTitle(read.eventStoryID), ReadRewardConditionText()));
    if (read.status) cell.SetClearIcon();
  }
  carousel->onPage.Connect([this](int page) { SetItemText(page); });
  carousel->Show(0);
  // Sets the first text directly, whether or not Show reports its page.
  SetItemText(0);
}

void EventMain::SetItemText(int page) {
  // A negative page counts as 0, since the cast would otherwise turn it into a huge index.
  const auto index = static_cast<size_t>(std::max(page, 0));
  const int restTime = eventRewardStatus ? eventRewardStatus->restTime.value_or(0) : 0;
  // With 3 rewards and 2 stories, pages 0 to 2 are rewards, and page 4 is story 4 - 3 = 1. The
  // subtraction can't wrap, as it is reached only when the index is at least the number of
  // rewards.
  if (index < rewardResultList.size()) {
    itemText->text = RewardStateText(rewardResultList[index], restTime);
  } else if (index - rewardResultList.size() < readResultList.size()) {
    const bool read = readResultList[index - rewardResultList.size()].status;
    itemText->text = read ? TextOf(Etc().alreadyAcquired) : TimeLeftText(GetEventCurrentRestTime());
  } else {
    itemText->text = "";
  }
}

void EventMain::ALBUM() {
  AimAlbumAtEventRoute();
  SwitcherOf(Owner()).Visit("ScenarioAlbum");
}

Routine<> EventMain::NextScenarioRoutine() {
  ChangeSceneAsync& switcher = SwitcherOf(Owner());
  // While this flag is set the player goes to the route screen without any request. Choosing or
  // forgetting a route deletes it.
  if (prefs::GetInt(keys::kEventEndAfterFlag) == 1) co_return switcher.LoadSceneAsync("EventRoute");

  const InputPause pause;
  // The following scenarios are read only after the status is answered and the event is found to
  // be still running.
  if (!co_await PostAboutJoinedEvent("event/status", YESNO)) co_return;
  if (co_await CheckEventLimitOver()) co_return switcher.LoadSceneAsync("MyPage");

  const auto following = GetEventNextScenarios();
  // A single following scenario is started directly. With none or several, "event/end/get" has to
  // be answered first; then several lead to the end screen, and none to the first scenario of the
  // common part.
  if (following.size() != 1 && !co_await PostAboutJoinedEvent("event/end/get", OK_RETRY)) co_return;
  if (following.size() > 1) co_return switcher.LoadSceneAsync("EventEndRoute");

  const MaybeText scenarioID =
      following.empty() ? GetEventCurrentCommonFirstScenarioID() : following[0].eventScenarioID;
  // Nothing can be started without an id, so the player stays on this screen and the log names the
  // route.
  if (scenarioID.empty())
    co_return log::Error("The event route {} has no scenario to start", std::string(GetEventCurrentStoryID()));
  if (co_await StartEventScenario(scenarioID)) EnterStartedScenario();
}

void EventMain::EnterStartedScenario() {
  const bool needsMission = eventScenarioStart->route1RequiredMissionPoint != 0;
  // A scenario that asks for no points plays at once. If it asks for both kinds, the mission gate
  // is the one shown.
  if (!needsMission && eventScenarioStart->route1RequiredStoryPoint == 0) return PlayEventScenario(SwitcherOf(Owner()));
  // Set before the visit, because the gate looks up its requirement by this id.
  nextScenarioID = eventScenarioStart->eventScenarioID;
  SwitcherOf(Owner()).Visit(needsMission ? "EventMission" : "EventAffection");
}

}  // namespace orchard
