#include "story/characters/character_introduction_script.h"

#include "assets/audio/audio_manager.h"
#include "common/look/residents.h"
#include "common/openers/side_story.h"
#include "core/dialog/my_dialog.h"
#include "core/language.h"
#include "engine/base/strings.h"

namespace orchard {
namespace {

constexpr Caption kRouteChosen{"{name}のルートを選びました。\n続きは「ストーリー」から読めます。",
                               "You chose {name}’s route.\nRead on under Story.",
                               "Du hast die Route von {name} gewählt.\nUnter „Story“ liest du weiter.",
                               "Vous avez choisi la route de {name}.\nLa suite vous attend sous « Histoire »."};

}  // namespace

void CharacterIntroductionScript::PlayVoice(std::string file) {
  AudioManager::Instance().PlayVoiceStart(std::move(file), "", 0);
}

Routine<> CharacterIntroductionScript::ConfirmRoute(int id) {
  const std::string question =
      FamilyAndGivenName(id) +
      "でよろしいですか？\n"
      "※すでに進行中のストーリーがある場合、ルートを変更しても信頼度・ポイントはリセットされません";
  if (!co_await MyDialog::shared->ShowDialogYESNO(question, "ルート選択", MyDialog::POPSIZE::SS)) co_return;
  StoreSelectedCharacter(id);
  const std::string chosen = ReplaceFirst(kRouteChosen.Now(), "{name}", ResidentOf(id).name.Now());
  co_await MyDialog::shared->ShowDialogCLOSE(chosen, "", MyDialog::POPSIZE::SS);
}

Routine<> CharacterIntroductionScript::ReadSynopsis(std::string id) {
  if (co_await SideStoryScenarioStart(Owner(), std::move(id), "CharacterIntroduction")) retTab1No = TAB1->tabNo;
}

}  // namespace orchard
