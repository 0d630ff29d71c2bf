#include "story/characters/character_introduction_script.h"

#include "assets/audio/audio_manager.h"
#include "assets/flow/change_scene_async.h"
#include "core/dialog/my_dialog.h"
#include "core/input_pause.h"
#include "core/my_web_request.h"
#include "core/play/play_request.h"
#include "core/qarv_main_system.h"
#include "story/common/residents.h"

namespace orchard {
namespace {

Routine<bool> FetchSideStory(std::string id) {
  const InputPause pause;
  co_return (co_await MyWebRequest::Post("user/sidestory/start", YESNO, Form{{"sideStoryID", id}}.WithLang())).answered;
}

}  // namespace

void CharacterIntroductionScript::PlayVoice(std::string file) {
  AudioManager::Instance().PlayVoiceStart(std::move(file), "", 0);
}

Routine<> CharacterIntroductionScript::ConfirmRoute(int id) {
  const std::string question = FamilyAndGivenName(id) +
                               "でよろしいですか？\n"
                               "※すでに進行中のストーリーがある場合、ルートを変更しても信頼度・ポイントはリセットされません";
  if (co_await MyDialog::shared->ShowDialogYESNO(question, "ルート選択", MyDialog::POPSIZE::SS)) StoreSelectedCharacter(id);
}

Routine<> CharacterIntroductionScript::ReadSynopsis(std::string id) {
  if (!co_await FetchSideStory(std::move(id))) co_return;
  QARVMainSystem::isSideStoryPlay = true;
  QARVMainSystem::isEventStoryPlay = false;
  retTab1No = TAB1->tabNo;
  PlayRequest::returnScene = "CharacterIntroduction";
  SwitcherOf(Owner()).LoadSceneAsync("Main");
}

}  // namespace orchard
