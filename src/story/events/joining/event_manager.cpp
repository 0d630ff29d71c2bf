/*
 * Lists the events of the chosen character's tab in a carousel and lets the player join one or go
 * on with the one already joined. The list and the pages are filled together, so the page in view
 * finds its event, and each turned page renews the texts and buttons. Joining asks the player
 * first, then starts the event and its prologue on the server, and only then plays.
 */
#include "story/events/joining/event_manager.h"

#include <algorithm>

#include "common/banner_jump.h"
#include "core/answer_queries.h"
#include "core/dialog/my_dialog.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "core/written_forms.h"
#include "engine/base/log.h"
#include "story/events/event_texts.h"

namespace orchard {

using namespace QARVMainSystem;

namespace {

constexpr const char* kInterruptionWarning =
    "当イベントに参加した場合、現在参加しているイベントは中断され、"
    "イベントポイント・進行状況はリセットされますのでご注意下さい。";

// Asks up to two questions: whether to interrupt the event now joined, and, for an event played
// before, whether to spend the gems. A first-time player with no joined event is asked nothing.
Routine<bool> AgreeToJoin(QARVEvent event) {
  if (GetJoiningEvent() &&
      !co_await MyDialog::shared->ShowDialogYESNO(kInterruptionWarning, "", MyDialog::POPSIZE::M, {36, 0.6f, 36, 1})) {
    co_return false;
  }
  if (!event.played) co_return true;
  co_return co_await openers::askRefill(
      {.type = RefillType::Event,
       .text = TextOf(Etc().toParticipateTheEventYouWillNeedGems, event.needCoin.value_or(0)),
       .text2 = TextOf(Etc().possessionDiamond, Gems())});
}

Routine<bool> StartPrologue(std::string eventID) {
  // The list is still the one from before, so this asks about the event that was just interrupted.
  if (GetJoiningEvent() && !co_await PostAboutJoinedEvent("event/status", OK_RETRY)) co_return false;
  if (!(co_await MyWebRequest::Post("user/status", OK_RETRY)).answered) co_return false;
  // Looked up only after the requests above have been answered; without a prologue nothing is
  // started, and JoinRoutine leaves the screen.
  const std::string prologue = GetEventPrologueScenarioIDFromEventStart();
  if (prologue.empty()) {
    log::Error("The event {} has no prologue", eventID);
    co_return false;
  }
  const Form form{{"eventID", eventID}, {"scenarioID", prologue}};
  co_return (co_await MyWebRequest::Post("event/scenario/start", OK_RETRY, form.WithLang())).answered;
}

}  // namespace

void EventManager::OnCreate() {
  isEventStoryPlay = false;
  tabManager->tabNo = BannerTab(isZeroAll);
  tabManager->LinkCharacterList([this](int charaNo) { SetEventList(charaNo); }, isZeroAll);
  carousel->onPage.Connect([this](int) {
    SetScoreText();
    ButtonUpdate();
  });
}

// SetEventList compares with the banner's event, so the jump is forgotten only after OnCreate has
// linked the tabs.
void EventManager::OnStart() { ForgetBannerJump(); }

bool EventManager::IsListed(const QARVEvent& event, int charaNo) const {
  const CharacterData* character = GetCharacterData(charaNo);
  const auto matches = [&](const std::string& id) {
    return id == "all" || (character && id == character->characterID);
  };
  // One matching group is enough. With isZeroAll any group will do, but an event without groups is
  // still not listed.
  return event.inTime && std::ranges::any_of(event.characterIDs, [&](const auto& ids) {
           return isZeroAll || std::ranges::any_of(ids, matches);
         });
}

void EventManager::SetEventList(int charaNo) {
  eventList.clear();
  carousel->Clear();
  int page = 0;
  const EventGet answer = eventGet.value_or(EventGet());
  for (const QARVEvent& event : answer.events) {
    if (!IsListed(event, charaNo)) continue;
    // Checked before the event is added, when the list's size is still the page it will get: with
    // two events listed already, the size is 2 and so is the page. Without a match the first page
    // is shown.
    if (event.eventID == bannerJumpID) page = static_cast<int>(eventList.size());
    eventList.push_back(event);
    carousel->Add(FirstPictureName(event.eventMainImages)).SetText(EventTimeText(event));
  }
  commingSoonText->SetActive(eventList.empty());
  carousel->Show(page);
}

void EventManager::SetScoreText() {
  const QARVEvent* event = carousel->InView(eventList);
  descriptionText->text = event ? std::string(event->description) : "";
  // The cost is 0 for an event not played before, on the same condition by which AgreeToJoin asks
  // for gems.
  needCoinText->text = std::to_string(event && event->played ? event->needCoin.value_or(0) : 0);
  progressText->text = !event ? "0" : event->progress == 100 ? "CLEAR!" : ShownPercent(event->progress.value_or(0));
  limitText->text = event ? EventTimeText(*event) : "";
}

void EventManager::ButtonUpdate() {
  const QARVEvent* event = carousel->InView(eventList);
  const bool joined = event && event->status == 1;
  joiningButton->Owner().SetActive(joined);
  joinButton->Owner().SetActive(!joined);
  // A joined event costs nothing more to go on with.
  needCoinText->Owner().Parent()->SetActive(!joined);
  // With no event in view the join button is still shown, but can't be pressed.
  joinButton->interactable = event != nullptr;
}

void EventManager::JoinEvent() {
  // JoinRoutine takes the event by value: the pointer leads into eventList, which another tab
  // clears while the routine may still be waiting.
  if (const QARVEvent* event = carousel->InView(eventList)) Start(JoinRoutine(*event));
}

void EventManager::GoEventMain() { SwitcherOf(Owner()).LoadSceneAsync("EventMain"); }

Routine<> EventManager::JoinRoutine(QARVEvent event) {
  if (!co_await AgreeToJoin(event)) co_return;
  const InputPause pause;
  const Form form{{"eventID", event.eventID}};
  if (!(co_await MyWebRequest::Post("event/start", YESNO, form.WithLang())).answered) co_return;
  // An answer can also be a refusal. Too few coins open the gem shop, and the saved route stays as
  // it was.
  if (eventStart->accept == "short coin") {
    openers::gemShop(std::nullopt);
    co_return;
  }
  // The saved route belongs to the event before, so it goes as soon as the new one is joined.
  ForgetEventRoute();
  if (co_await StartPrologue(event.eventID)) {
    // Comes back to the route screen and not to the default "EventMain", as no route of the new
    // event is saved yet.
    PlayEventScenario(SwitcherOf(Owner()), "EventRoute");
  } else {
    // The event is joined, so this list is stale, and joining again from it would cost gems.
    SwitcherOf(Owner()).LoadSceneAsync("MyPage");
  }
}

}  // namespace orchard
