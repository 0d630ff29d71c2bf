/*
 * Compares the stamina at hand with the price of a play, and offers a refill when it falls short.
 * Otherwise a coroutine posts the play; once the server has answered, it takes the stamina off,
 * notes in the static members what was played, and loads the result screen. The quiz differs: it
 * leads to its question first, and its stamina goes when the answer is sent.
 */
#include "features/mini_game/mini_game_manager.h"

#include <algorithm>

#include "common/openers/openers.h"
#include "core/answer_queries.h"
#include "core/input_pause.h"
#include "core/qarv_main_system.h"
#include "engine/base/random.h"
#include "features/mini_game/play_request.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

int RequireStamina() { return randomGameGet ? randomGameGet->requireStamina : 1; }

void OfferStamina() { OfferRefill({.type = RefillType::MiniGame}); }

}  // namespace

void MiniGameManager::OnUpdate() {
  const auto* status = GetCurrentScenarioStatus();
  NowMiniGameGaugeText->text = std::to_string(miniGameGauge);
  TrustText->text = status && status->currentMissionPoint ? std::to_string(*status->currentMissionPoint) : "";
  // MiniGameSkip sends tabNo + 1, so a tabNo of -1 would ask for 0 plays.
  decideButton->interactable = tabManager->tabNo >= 0;
}

void MiniGameManager::MiniGameStart(int num) {
  const int cost = num == 0 ? 1 : std::max(RequireStamina(), 1);
  if (MiniGameGaugeGet() < cost) return OfferStamina();
  Start(num == 0 ? StartQuiz() : PlayAt(num));
}

void MiniGameManager::POPUPShowMiniGameSkip() {
  const int stamina = MiniGameGaugeGet();
  if (stamina < RequireStamina()) return OfferStamina();
  int plays = 0;
  // With 5 stamina and 2 needed for a play, the first two buttons cost 2 and 4 and stay open,
  // while the third costs 6 and is disabled.
  for (const auto& button : SkipTimesButtons) button->interactable = stamina >= RequireStamina() * ++plays;
  POPUP_Skip->SetActive(true);
}

Routine<> MiniGameManager::StartQuiz() {
  const InputPause pause;
  const auto begun = co_await MyWebRequest::Post(PlayEndpoint(Type::Type_A), YESNO, Form());
  if (!begun.answered) co_return;
  const auto asked = co_await MyWebRequest::Post("minigame/get", YESNO, QuestionForm());
  if (asked.answered) changeSceneAsync->LoadSceneAsync("MiniGameMain");
}

Routine<> MiniGameManager::PlayAt(int place) {
  const InputPause pause;
  goPlaceNumber = place;
  const auto played = co_await MyWebRequest::Post(PlayEndpoint(Type::Type_B), YESNO, WithStories());
  if (!played.answered) co_return;
  MiniGameGaugeDec(RequireStamina());
  playedType = Type::Type_B;
  changeSceneAsync->LoadSceneAsync("MiniGameResult");
}

Routine<> MiniGameManager::Skip(int plays) {
  const InputPause pause;
  POPUP_Skip->SetActive(false);
  const Form form{{"skipCount", plays}};
  const auto played = co_await MyWebRequest::Post(PlayEndpoint(type), YESNO, WithStories(form));
  if (!played.answered) co_return;
  MiniGameGaugeDec(RequireStamina() * plays);
  playedType = type;
  isSkip = true;
  // A skip names no place, so one is drawn for the result.
  goPlaceNumber = random::Range(1, kPlaces + 1);
  changeSceneAsync->LoadSceneAsync("MiniGameResult");
}

}  // namespace orchard
