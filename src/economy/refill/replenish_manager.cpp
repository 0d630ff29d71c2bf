#include "economy/refill/replenish_manager.h"

#include "common/gems.h"
#include "common/look/item_art.h"
#include "core/answer_queries.h"
#include "core/device_storage.h"
#include "core/dialog/my_dialog.h"
#include "core/dialog/tell.h"
#include "core/kept_acts.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "core/translation.h"
#include "economy/refill/points.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;
using enum RefillType;

constexpr MyDialog::Lettering kLargeLettering{36, 0.6f, 36, 1};

constexpr Caption kNothingBought{
    "何も購入されず、ダイヤも減っていません。", "Nothing was bought and no gems were spent.",
    "Es wurde nichts gekauft und keine Diamanten ausgegeben.", "Rien n’a été acheté et aucun diamant n’a été dépensé."};

// Keeps the panel out of sight behind a dialog, a request or the gain pop-up.
class Invisible {
 public:
  explicit Invisible(Handle<GroupAlpha> group) : group_(std::move(group)) { group_->alpha = 0; }
  Invisible(const Invisible&) = delete;
  ~Invisible() {
    if (group_) group_->alpha = 1;
  }

 private:
  Handle<GroupAlpha> group_;
};

void Write(const Handle<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

const char* EndpointOf(GainKind kind) {
  if (IsOfEvent(kind)) return IsAffection(kind) ? "event/storypoint/add" : "event/missionpoint/add";
  return IsAffection(kind) ? "user/storypoint/addStoryPoint" : "user/missionpoint/add";
}

// The fields that name the story or event route to add the points to; absent while there is none.
std::optional<Form> PointsTarget(GainKind kind) {
  if (const QARVEvent* event = GetJoiningEvent(); event && IsOfEvent(kind)) {
    return Form{{"eventID", event->eventID}, {"eventStoryID", GetEventCurrentStoryID()}};
  }
  if (const ScenarioStatus* status = GetCurrentScenarioStatus(); status && !IsOfEvent(kind)) {
    return Form{{"storyID", status->storyID}};
  }
  return std::nullopt;
}

}  // namespace

std::optional<GainKind> ReplenishManager::Points() const {
  switch (request.type) {
    case Affection: return GainKind::Affection;
    case Trust:
    case Mission: return GainKind::Mission;
    case EventAffrction: return GainKind::EventAffection;
    case EventMission: return GainKind::EventMission;
    default: return std::nullopt;
  }
}

int ReplenishManager::PointsPerGem() const { return IsAffection(*Points()) ? ADD_AFFECTION : ADD_TRUST; }

void ReplenishManager::OnCreate() {
  if (!dropdown) return;
  dropdown->onChanged.Connect(*this, [this](int) {
    TextUpdate();
    OKButtonUpdate();
  });
}

void ReplenishManager::OnEnable() {
  refilled = false;
  InitReplenishButton();
  RebuildDropDown();
  TextUpdate();
  OKButtonUpdate();
}

void ReplenishManager::InitReplenishButton() {
  for (int i = 0; i < std::ssize(replenishButtons); ++i) {
    replenishButtons[i]->interactable = !LacksGems(i + 1) && !IsTooMany(i);
  }
}

// The steps of 3 and 100 are deliberately not what a gem buys.
bool ReplenishManager::IsTooMany(int button) const {
  if (request.type == Normal) return storyGauge + button + 1 > storyGaugeMax;
  if (request.type != Affection && request.type != EventAffrction) return false;
  const std::optional<int> points = CurrentPoints(*Points());
  return points && (request.type == Affection ? 3 : 100) * button >= request.limit - *points;
}

void ReplenishManager::RebuildDropDown() {
  if (!dropdown || std::exchange(prevCoin, Gems()) == Gems()) return;
  dropdown->options = {"Select"};
  for (int gems = 1; gems <= Gems(); ++gems) dropdown->options.push_back(std::to_string(gems));
  if (dropdown->Index() > Gems()) dropdown->SetIndex(0);
}

std::string ReplenishManager::Explanation() const {
  std::string possession = TextOf(Etc().possessionDiamond, Gems());
  switch (request.type) {
    case Normal: return TextOf(Etc().useYourGems) + "\n" + possession;
    case Affection: return TextOf(Etc().useYourGemsToEarnTheAffection) + "\n" + possession;
    case Trust: return TextOf(Etc().useYourGemsToEarnTheTrust) + "\n" + possession;
    case Mission: return TextOf(Etc().useYourGemsToEarnTheTrust);
    case MiniGame: return possession + " → " + std::to_string(Gems() - 1);
    case Event: return request.text;
    default: return possession;
  }
}

void ReplenishManager::TextUpdate() {
  replenishText->text = Explanation();
  if (request.type == Normal) Write(replenishText2, Translated("所持ダイヤ：" + std::to_string(Gems()) + "個"));
  if (request.type == Event) {
    Write(replenishText2, request.text2);
    if (!request.decideText.empty()) Write(decideButtonText, request.decideText);
  }
  if (const auto kind = Points()) {
    const std::optional<int> points = CurrentPoints(*kind);
    Write(text_Before, NumberText(points));
    Write(text_After, points ? NumberText(*points + PointsPerGem() * dropdown->Index()) : "");
  }
}

void ReplenishManager::OKButtonUpdate() {
  if (dropdown) button_OK->interactable = dropdown->Index() != 0;
}

Routine<> ReplenishManager::StoryGaugeRoutine(int num) {
  constexpr const char* kEndpoint = "user/storypoint/addStoryGauge";
  if (const std::optional<bool> resent = co_await ResendKept(kEndpoint)) {
    if (*resent) Finish();
    co_return;
  }
  if (LacksGems(num) || storyGauge >= storyGaugeMax) co_return;
  if (!co_await Confirm(TextOf(Etc().youHaveUsedGemsToReplenish, num), false)) co_return;
  const Form form{{"usePoint", std::to_string(num)}, {"storyGauge", std::to_string(StoryGaugeGet())}};
  if (co_await SendKept(kEndpoint, form, KeptActs::Kind::kGrant)) Finish();
}

Routine<> ReplenishManager::PointsRoutine(int num, GainKind kind) {
  const std::optional<Form> target = PointsTarget(kind);
  if (!target) co_return;
  const std::string endpoint = EndpointOf(kind);
  // Only a refill for the same story stands in for this one; another waits for the hub.
  std::optional<bool> answered = co_await ResendKept(endpoint, *target);
  if (!answered) {
    if (LacksGems(num)) co_return;
    const SystemLanguage& question =
        IsAffection(kind) ? Etc().doYouIncreaseYourAffectionWithGems : Etc().doYouIncreaseYourMissionPointWithGems;
    if (!co_await Confirm(TextOf(question), !IsAffection(kind))) co_return;
    Form form{{"usePoint", std::to_string(num)}};
    form.fields.insert(form.fields.end(), target->fields.begin(), target->fields.end());
    answered = co_await SendKept(endpoint, std::move(form), KeptActs::Kind::kPlain);
  }
  if (!*answered) co_return;
  const Invisible invisible(replenishCanvasGroup);
  const Handle<Object> gain = OpenGainPopUp(kind, GainType::ReplenishIncreased);
  co_await Until([gain] { return !gain; });
  Finish();
}

Routine<> ReplenishManager::MiniGameGaugeRoutine() {
  constexpr const char* kEndpoint = "user/stamina/add";
  if (const std::optional<bool> resent = co_await ResendKept(kEndpoint)) {
    if (*resent) Finish();
    co_return;
  }
  if (co_await SendKept(kEndpoint, Form{{"usePoint", "1"}}, KeptActs::Kind::kGrant)) Finish();
}

Routine<bool> ReplenishManager::Confirm(std::string question, bool large) {
  const Invisible invisible(replenishCanvasGroup);
  co_return co_await MyDialog::shared->ShowDialogYESNO(std::move(question), "", MyDialog::POPSIZE::M,
                                                       large ? kLargeLettering : MyDialog::kDefaultLettering);
}

// A refill is kept until the server has answered it, so that one whose answer went astray is sent again with its key,
// by the next tap or the next start, and the server acts once. Tickets and stamina live on this device, so such a
// refill must be on the disk before the server takes the gems; points live on the server, and may wait in memory.
Routine<bool> ReplenishManager::SendKept(std::string endpoint, Form form, KeptActs::Kind kind) {
  const KeptActs::Act refill = KeptActs::New(std::move(endpoint), std::move(form), kind);
  if (kind == KeptActs::Kind::kGrant) {
    const Invisible invisible(replenishCanvasGroup);
    if (!co_await DeviceStorage::CheckCanKeep(refill, kNothingBought)) co_return false;
  } else {
    KeptActs::Keep(refill);
  }
  const InputPause pause;
  const Invisible invisible(replenishCanvasGroup);
  co_return Redrawn(co_await KeptActs::Send(refill.key, YESNO));
}

// A refill that was not answered may have spent the gems all the same; the balances are read again, and the panel
// shows them.
bool ReplenishManager::Redrawn(bool answered) {
  if (!answered) OnEnable();
  return answered;
}

// The gems of a refill whose answer went astray may be spent already, so the player's next try is that same refill,
// with its key: the server then acts once, and its answer brings what was bought now.
Routine<std::optional<bool>> ReplenishManager::ResendKept(std::string endpoint, Form naming) {
  const Invisible invisible(replenishCanvasGroup);
  const std::optional<bool> answered = co_await KeptActs::SendInstead(std::move(endpoint), std::move(naming));
  if (answered) Redrawn(*answered);
  co_return answered;
}

void ReplenishManager::Finish() {
  refilled = true;
  if (const auto tell = request.onRefilled) tell();
  Owner().SetActive(false);
}

}  // namespace orchard
