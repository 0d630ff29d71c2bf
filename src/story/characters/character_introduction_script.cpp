#include "story/characters/character_introduction_script.h"

#include "assets/audio/audio_manager.h"
#include "core/dialog/my_dialog.h"
#include "story/common/residents.h"
#include "story/common/side_story.h"

namespace orchard {

void CharacterIntroductionScript::PlayVoice(std::string file) {
  AudioManager::Instance().PlayVoiceStart(std::move(file), "", 0);
}

Routine<> CharacterIntroductionScript::ConfirmRoute(int id) {
  const std::string question =
      FamilyAndGivenName(id) +
      "でよろしいですか？\n"
      "※すでに進行中のストーリーがある場合、ルートを変更しても信頼度・ポイントはリセットされません";
  if (co_await MyDialog::shared->ShowDialogYESNO(question, "ルート選択", MyDialog::POPSIZE::SS))
    StoreSelectedCharacter(id);
}

Routine<> CharacterIntroductionScript::ReadSynopsis(std::string id) {
  if (co_await SideStoryScenarioStart(Owner(), std::move(id), "CharacterIntroduction")) retTab1No = TAB1->tabNo;
}

}  // namespace orchard
