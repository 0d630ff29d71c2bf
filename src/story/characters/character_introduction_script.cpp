/*
 * Carries out what the profile page's buttons ask for: playing a voice, choosing a route after a
 * confirmation, and opening a synopsis. The last two wait for an answer and therefore run as
 * routines.
 */
#include "story/characters/character_introduction_script.h"

#include "assets/audio/audio_manager.h"
#include "common/look/residents.h"
#include "common/openers/side_story.h"
#include "core/dialog/my_dialog.h"
#include "core/language.h"
#include "engine/base/strings.h"
#include "story/characters/route_choice.h"

namespace orchard {
namespace {

// Before the first choice the bars are hidden: the way on is back to the choice and the resident's card there.
constexpr Caption kRouteChosenFirst{
    "{name}のルートを選びました。\n「←」で戻り、{name}をタップすると\n物語が始まります。",
    "You chose {name}’s route.\nTap ← and then {name} to begin.",
    "Du hast die Route von {name} gewählt.\nTippe auf ← und dann auf {name},\num zu beginnen.",
    "Vous avez choisi la route de {name}.\nTouchez ← puis {name} pour commencer."};
// For a later choice, which points to Story instead of back to the cards.
constexpr Caption kRouteChosen{"{name}のルートを選びました。\n続きは「ストーリー」から読めます。",
                               "You chose {name}’s route.\nRead on under Story.",
                               "Du hast die Route von {name} gewählt.\nUnter „Story“ liest du weiter.",
                               "Vous avez choisi la route de {name}.\nLa suite vous attend sous « Histoire »."};

}  // namespace

void CharacterIntroductionScript::PlayVoice(std::string file) {
  AudioManager::Instance().PlayVoiceStart(std::move(file), "", 0);
}

// Answering no leaves the routine before anything is stored. After a yes the choice is stored and
// noted in takenOnProfile, and then a notice tells how to go on.
Routine<> CharacterIntroductionScript::ConfirmRoute(int id) {
  const std::string question =
      ResidentFullName(id) +
      "でよろしいですか？\n"
      "※すでに進行中のストーリーがある場合、ルートを変更しても信頼度・ポイントはリセットされません";
  if (!co_await MyDialog::shared->ShowDialogYESNO(question, "ルート選択", MyDialog::POPSIZE::SS)) co_return;
  StoreSelectedCharacter(id);
  route_choice::takenOnProfile = id;
  const Caption& note = route_choice::IsFirstChoice() ? kRouteChosenFirst : kRouteChosen;
  // Replaces all places at once, as the note for a first choice names the resident twice.
  const std::string chosen = ReplaceAll(note.Now(), "{name}", ResidentOf(id).name.Now());
  co_await MyDialog::shared->ShowDialogCLOSE(chosen, "", MyDialog::POPSIZE::SS);
}

// Remembers the tab if the start succeeds; OnStart takes it once and leaves 0.
Routine<> CharacterIntroductionScript::ReadSynopsis(std::string id) {
  if (co_await SideStoryScenarioStart(Owner(), std::move(id), "CharacterIntroduction")) retTab1No = TAB1->tabNo;
}

}  // namespace orchard
