/*
 * Reads what the server answered to the last play, picks the pop-up and the layer that fit it, and
 * fills in the trust before and after. The stored trust serves as the "before", so OnStart
 * overwrites it only at its end. A watched advert posts a bonus play and loads this screen again
 * with isAdReward set, which turns the announcement into one of the bonus.
 */
#include "features/mini_game/mini_game_result.h"

#include <algorithm>

#include "assets/adverts/show_rewarded_video_script.h"
#include "core/answer_queries.h"
#include "core/input_pause.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "core/translation.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "features/mini_game/play_request.h"
#include "ui/kit/buttons.h"
#include "ui/utilities/transform_extension.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

// The server takes this number of skips for the bonus of an advert.
constexpr int kAdvertBonus = 999;
// After a skip or an advert in the quiz the figures stand a little higher: 12 above the place the layout gives them,
// above the card's foot.
constexpr float kRaisedLayerY = 280;

std::string Figure(std::optional<int> value) { return value ? std::to_string(*value) : ""; }
std::string Change(std::optional<int> before, std::optional<int> after) {
  return Figure(before) + " → " + Figure(after);
}

// A route without a required trust, or with one of 0, does not count as opened. With a trust of
// 150, a requirement of 120 is met and one of 200 is not.
template <typename Scenarios>
bool OpensAny(const Scenarios& following, std::optional<int> trust) {
  const auto met = [&](std::optional<int> required) {
    return trust && required.value_or(0) != 0 && *required <= *trust;
  };
  return std::ranges::any_of(following, [&](const auto& next) {
    return met(next.route1RequiredMissionPoint) || met(next.route2RequiredMissionPoint);
  });
}

void Offer(Button& button, const SystemLanguage& words) {
  button.Owner().SetActive(true);
  kit::LabelOf(button).text = TextOf(words);
}

}  // namespace

void MiniGameResult::OnStart() {
  const Outcome outcome = ReadOutcome();
  const auto* status = GetCurrentScenarioStatus();
  const std::optional<int> before = status ? status->currentMissionPoint : std::nullopt;
  // With 120 before and 150 after, the gain is "30"; if either is missing, it stays empty.
  const std::string gain = before && outcome.main ? std::to_string(*outcome.main - *before) : "";

  // Has to come first, because the announcements write to the pop-up and the layer chosen here.
  ChooseLayer(outcome);
  if (MiniGameManager::isAdReward) {
    AnnounceBonus(gain);
  } else {
    AnnounceGain(gain);
  }

  const bool plain = !MiniGameManager::isAdReward && !MiniGameManager::isSkip;
  textSpaceObject->SetActive(IsQuiz() && plain);
  tipsText->text = outcome.tips;
  if (IsQuiz() && !plain && !isPOPSizeL) TransformExtension::SetLocalPositionY(*layer_.root, kRaisedLayerY);

  layer_.playMoreButton->Owner().SetActive(!MiniGameManager::isSkip);
  layer_.playMoreButton->interactable = miniGameGauge > 0;
  layer_.staminaText->text = std::to_string(miniGameGauge);
  layer_.pointText->text = Change(before, outcome.main);
  // The layer without an event has no such text, hence the test.
  if (layer_.eventPointText) layer_.eventPointText->text = Change(GetEventCurrentMissionPoint(), outcome.event);

  // From here on the new trust is the stored one, so after an advert the reloaded screen counts
  // the gain of the bonus alone.
  SetCurrentScenarioStatus_CurrentMissionPoint(outcome.main);
  if (outcome.event) SetEventCurrentMissionPoint(outcome.event);
}

void MiniGameResult::OnUpdate() {
  if (ShowRewardedVideoScript::miniGame.TakeGrant()) Start(AddBonusPoint());
}

// The type decides which of the two answers is read. If that answer is absent, the outcome has no
// values and the figures after the play stay blank.
MiniGameResult::Outcome MiniGameResult::ReadOutcome() const {
  if (IsQuiz() && miniGamePlay) {
    return {miniGamePlay->mainStoryMissionPoint, miniGamePlay->eventStoryMissionPoint, miniGamePlay->tips};
  }
  if (!IsQuiz() && randomGamePlay)
    return {randomGamePlay->mainStoryMissionPoint, randomGamePlay->eventStoryMissionPoint, ""};
  return {};
}

void MiniGameResult::ChooseLayer(const Outcome& outcome) {
  const auto* status = GetCurrentScenarioStatus();
  const auto eventNext = GetEventNextScenarios();
  const bool joined = GetJoiningEvent() != nullptr;
  const bool storyOpens = status && OpensAny(status->nextScenarios, outcome.main);
  const bool eventOpens = joined && OpensAny(eventNext, outcome.event);
  // An absent list does not count; only a list that is there but empty means that no scenario
  // follows.
  const bool routeEnded = joined && !eventNext.IsAbsent() && eventNext.empty();

  // The bonus is always told on the small pop-up.
  isPOPSizeL = storyOpens && (eventOpens || routeEnded) && !MiniGameManager::isAdReward;
  POPUP_LL->SetActive(isPOPSizeL);
  POPUP_S->SetActive(!isPOPSizeL);
  // The large layer implies a joined event, since eventOpens and routeEnded both require one.
  // InitGoStory and InitGoEvent write to the buttons of layer_, so it is set before they run.
  layer_ = isPOPSizeL ? mainAndEventLayer_L : joined ? mainAndEventLayer : mainOnlyLayer;
  layer_.root->SetActive(true);
  if (storyOpens) InitGoStory();
  if (eventOpens) InitGoEvent();
}

void MiniGameResult::InitGoStory() { Offer(*layer_.goStoryButton, Etc().goStory); }

void MiniGameResult::InitGoEvent() { Offer(*layer_.goEventButton, Etc().goEvent); }

void MiniGameResult::AnnounceGain(const std::string& gain) {
  (isPOPSizeL ? titleText : titleText_S)->text = ReplaceAll(TextOf(Etc().yourTrustIncreasedBy), "[num]", gain);
  (isPOPSizeL ? mainText : mainText_S)->text = Translated("Watch ads and increase your Trust!");
}

void MiniGameResult::AnnounceBonus(const std::string& gain) {
  layer_.adRewardButton->interactable = false;
  // After a quiz the figures stay up and just the note goes; after a random game the bonus panel
  // replaces the figures.
  if (IsQuiz()) return NoteObj_S->SetActive(false);
  layer_.root->SetActive(false);
  adRewardImageObj->SetActive(true);
  titleText_S->text = Translated("Thank you for watching.");
  adRewardText->text = Translated("Your score increased by another " + gain + " by watching a video.");
}

void MiniGameResult::ShowAds() {
  ShowRewardedVideoScript::Instance().ShowRewardedVideo(ShowRewardedVideoScript::miniGame);
}

void MiniGameResult::PlayMore() {
  if (!MiniGameManager::isSkip) Start(FetchQuestion());
}

Routine<> MiniGameResult::AddBonusPoint() {
  const InputPause pause;
  const Form form{{"skipCount", kAdvertBonus}};
  const auto paid = co_await MyWebRequest::Post(MiniGameManager::PlayEndpoint(type), OK_RETRY, WithStories(form));
  if (!paid.answered) co_return;
  // Set before the load, because the new screen reads it while it is being built.
  MiniGameManager::isAdReward = true;
  screens::Load("MiniGameResult");
}

Routine<> MiniGameResult::FetchQuestion() {
  const InputPause pause;
  const auto asked = co_await MyWebRequest::Post("minigame/get", YESNO, QuestionForm());
  if (!asked.answered) co_return;
  // Otherwise the result of the next quiz would be announced as the bonus of an advert.
  MiniGameManager::isAdReward = false;
  changeSceneAsync->LoadSceneAsync("MiniGameMain");
}

}  // namespace orchard
