/*
 * Runs the choice of a route: an explanation on the first visit, then a question for the tapped
 * resident, then the stored result and the next screen. A route already taken on a profile skips
 * the question through `takenOnProfile`, which is cleared once the choice goes through.
 */
#include "story/characters/select_character.h"

#include "assets/flow/change_scene_async.h"
#include "assets/flow/stopover.h"
#include "common/look/residents.h"
#include "core/dialog/my_dialog.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "engine/base/strings.h"
#include "story/characters/route_choice.h"
#include "story/common/due_pop_ups.h"

namespace orchard {

void SelectCharacter::OnStart() {
  if (IsFirstTime(keys::kProloguePop2)) ShowProloguePOP();
}

void SelectCharacter::ShowProloguePOP() {
  const SystemLanguage& words = Etc().chooseTheRoute;
  Start(MyDialog::shared->ShowDialogCLOSE(TextOf(words), TitleOf(words), MyDialog::POPSIZE::SS));
}

Routine<> SelectCharacter::Confirm(int no) {
  // The route was just taken on the resident's profile, and that question was answered there.
  if (no != route_choice::takenOnProfile) {
    const SystemLanguage& words = Etc().chooseTheRoute2;
    const std::string question = ReplaceAll(TextOf(words), "[キャラ名]", ResidentFullName(no));
    if (!co_await MyDialog::shared->ShowDialogYESNO(question, TitleOf(words), MyDialog::POPSIZE::SS)) co_return;
  }
  route_choice::takenOnProfile = 0;

  StoreSelectedCharacter(no);
  const bool endsPrologue = std::exchange(QARVMainSystem::isPrologue, false);
  // `IsFirstTime` stands first so that it runs even when the prologue has just ended: it sets the
  // same preference that `IsFirstChoice` reads, and from then on the stored character counts as
  // chosen.
  if (IsFirstTime(keys::kCharaSelected) || endsPrologue) {
    Stopover::GoTo("MyPage");
  } else {
    SwitcherOf(Owner()).Visit("Story");
  }
}

}  // namespace orchard
