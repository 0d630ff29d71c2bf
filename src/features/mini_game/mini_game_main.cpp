/*
 * Shows the quiz question held in QARVMainSystem with up to three choices, and sends the chosen
 * one to the server. An accepted answer costs one stamina and leads to the result screen.
 */
#include "features/mini_game/mini_game_main.h"

#include "core/input_pause.h"
#include "core/qarv_main_system.h"
#include "features/mini_game/mini_game_manager.h"
#include "features/mini_game/play_request.h"

namespace orchard {

void MiniGameMain::OnStart() {
  const auto quiz = QARVMainSystem::miniGameGet.value_or(QARVMainSystem::MiniGameGet());
  minigameID_ = quiz.minigameID;
  question->text = quiz.question;
  size_t i = 0;
  for (const auto& label : {selection01, selection02, selection03}) {
    const bool offered = i < quiz.selections.size();
    label->Owner().Parent()->SetActive(offered);
    // The index moves on only for an offered choice: with two selections it stops at 2, and the
    // third button is hidden.
    if (offered) label->text = quiz.selections[i++].selection;
  }
}

Routine<> MiniGameMain::Send(int no) {
  const InputPause pause;
  const Form form{{"selection", no}, {"minigameID", minigameID_}};
  const auto played = co_await MyWebRequest::Post("user/minigame/play", YESNO, WithStories(form));
  if (!played.answered) co_return;
  QARVMainSystem::MiniGameGaugeDec(1);
  MiniGameManager::playedType = MiniGameManager::Type::Type_A;
  changeSceneAsync->LoadSceneAsync("MiniGameResult");
}

}  // namespace orchard
