/*
 * Fills the fields with the known names, cuts them to the limit on each update, and keeps the
 * button disabled until both hold text. Decide saves the names, confirms that in a dialog and then
 * moves on; after a failed save it does nothing more.
 */
#include "features/name_entry/name_input_input_field.h"

#include "assets/flow/change_scene_async.h"
#include "assets/flow/stopover.h"
#include "core/dialog/my_dialog.h"
#include "core/input_pause.h"
#include "core/my_web_request.h"
#include "core/play/play_request.h"
#include "core/player_names.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/settings.h"
#include "core/system_text_manager.h"
#include "engine/base/unicode.h"
#include "engine/storage/preferences.h"
#include "platform/services.h"

namespace orchard {
namespace {

// By whole characters, so that no surrogate pair is split.
void CutToLimit(InputField& field) {
  constexpr int kLimit = NameInput_InputField::CHAR_LIMIT;
  std::string name = field.Value();
  // The limit counts UTF-16 units, but kept counts characters. Twelve characters of two units each
  // make 24, so kept falls from 12 to 6 before the name fits.
  for (int kept = kLimit; Utf16Length(name) > kLimit; --kept) name = Characters(name, 0, kept);
  if (name != field.Value()) field.SetValue(std::move(name));
}

void TrackFirstEntry() {
  if (prefs::GetInt(keys::kAttributionNameInput) != 0) return;
  platform::GetAttribution().Track({.token = settings.nameInputToken});
  // Keeps later name changes from being tracked again.
  prefs::SetInt(keys::kAttributionNameInput, 1);
  prefs::Save();
}

}  // namespace

void NameInput_InputField::OnStart() {
  lastNameInputField->SetValue(PlayerNames::playerlastnames);
  firstNameInputField->SetValue(PlayerNames::playername);
}

void NameInput_InputField::OnUpdate() {
  // The first update leaves the button as OnCreate set it.
  if (count++ > 0) {
    enterButton->interactable = !lastNameInputField->Value().empty() && !firstNameInputField->Value().empty();
  }
  CutToLimit(*lastNameInputField);
  CutToLimit(*firstNameInputField);
}

Routine<> NameInput_InputField::DecideRoutine() {
  if (!co_await Save()) co_return;
  const SystemLanguage& done = Etc().nameChangeCompleted;
  co_await MyDialog::shared->ShowDialogCLOSE(TextOf(done), TitleOf(done), MyDialog::POPSIZE::SS);
  TrackFirstEntry();

  // The return to a play takes precedence over the prologue; if neither applies, the player stays
  // on this screen.
  if (PlayRequest::advReturn) {
    Stopover::nowloading = true;
    Stopover::GoTo("Main");
  } else if (QARVMainSystem::isPrologue) {
    SwitcherOf(Owner()).LoadSceneAsync("Story");
  }
}

Routine<bool> NameInput_InputField::Save() {
  // Held only while this routine runs, so it is gone before DecideRoutine opens the dialog.
  const InputPause pause;
  const Form form{
      {"firstName", firstNameInputField->Value()}, {"lastName", lastNameInputField->Value()}, {"lang", "ja"}};
  co_return (co_await MyWebRequest::Post("user/name/save", YESNO, form)).answered;
}

}  // namespace orchard
