/*
 * Runs the two ways to the code panel. A first password goes to the server and is then stored as a
 * salted hash; later, what the player types is checked against that hash on the device. Both end
 * in ShowCreatedCode, which is handed the typed password because the preferences keep only the
 * hash. The layout must have filled the handles before OnCreate runs.
 */
#include "account/transfer/data_transfer_manager.h"

#include "core/dialog/tell.h"
#include "core/my_web_request.h"
#include "core/preference_keys.h"
#include "core/system_text_manager.h"
#include "engine/base/cipher.h"
#include "engine/base/unicode.h"
#include "engine/input/input.h"

namespace orchard {
namespace {

constexpr int kShortestPassword = 8;
constexpr int kLongestPassword = 12;

Routine<> Tell(const SystemLanguage& message) { return TellOK(TextOf(message), GateDuringOK::Untouched); }

// The routine outlives the call that starts it, so it holds its own copy of the handle. The
// message is only pointed at and must be a lasting text, as those of Etc() are.
Routine<> TellInPlaceOf(Handle<Object> panel, const SystemLanguage* message) {
  panel->SetActive(false);
  co_await Tell(*message);
  panel->SetActive(true);
}

// Tells the player when it is wrong.
Routine<bool> CheckLength(std::string password) {
  const int length = CharacterCount(password);
  // Both limits are allowed: 8 and 12 characters pass, 7 and 13 do not.
  if (length >= kShortestPassword && length <= kLongestPassword) co_return true;
  co_await Tell(Etc().pleaseInputUsingMoreThan8CharactersButLessThan12);
  co_return false;
}

}  // namespace

void DataTransferManager::OnCreate() {
  const SystemTextItem_ETC& etc = Etc();
  const std::string rule = TextOf(etc.pleaseInputUsingHalfWidthEnglishNumbersAndLetters);
  const std::string texts[] = {
      TextOf(etc.letsCreateTheNecessaryCodeForDateTakeover),
      TextOf(etc.ifYouTakeoverBetweenDifferentOSs) + "\n" + TextOf(etc.whenTrasrferOfTheAbovePattern) + "\n" +
          TextOf(etc.afterDownloadingTheGameOnTheDestinationTerminal),
      TextOf(etc.enterThePassword),
      TextOf(etc.passwordSetAtCodeCreation) + "\n" + rule,
      TextOf(etc.pleaseInputPassword) + TextOf(etc.afterInputTheCodeIsCreatedAutomatically),
      TextOf(etc.retypePassword),
      rule,
      TextOf(etc.pleaseSaveCarefullyWithScreenshotsAndMemosEtc),
  };
  // The order is that of the layout's slots: 0 and 1 on the page, 2 and 3 in the confirm panel, 4
  // to 6 in the create panel, 7 in the code panel. Every slot needs both a label and a text.
  for (size_t i = 0; i < transferTexts.size(); ++i) transferTexts[i]->text = texts[i];
  ChecktransferCode();
}

bool DataTransferManager::ChecktransferCode() {
  const bool stored = !prefs::GetString(keys::kTransferPassword).empty();
  ConfirmCodeButton->SetActive(stored);
  CreateCodeButton->SetActive(!stored);
  return stored;
}

void DataTransferManager::ShowCreateCodeCanvas() {
  CreateCodeInputField->SetValue("");
  CreateCodeInputFieldRetype->SetValue("");
  CreateCodeCanvas->SetActive(true);
}

Routine<> DataTransferManager::CreateRoutine() {
  const std::string password = CreateCodeInputField->Value();
  if (password != CreateCodeInputFieldRetype->Value()) {
    co_await Tell(Etc().pleaseEnterTheSamePasswordInTheTwoFields);
    co_return;
  }
  if (!co_await CheckLength(password)) co_return;
  const InputPause pause;
  const Form form{{"password", password}};
  // Without an answer nothing is stored, so the page goes on offering to create the code.
  if (!(co_await MyWebRequest::Post("transfer/password/save", YESNO, form.WithLang())).answered) co_return;
  prefs::SetString(keys::kTransferPassword, cipher::SaltedHash(password));
  prefs::SaveNow();
  ShowCreatedCode(*CreateCodeCanvas, password);
}

void DataTransferManager::ShowConfirmCodeCanvas() {
  ConfirmCodeInputField->SetValue("");
  ConfirmCodeCanvas->SetActive(true);
}

Routine<> DataTransferManager::ConfirmRoutine() {
  const std::string password = ConfirmCodeInputField->Value();
  if (!co_await CheckLength(password)) co_return;
  if (cipher::MatchesSaltedHash(password, prefs::GetString(keys::kTransferPassword))) {
    ShowCreatedCode(*ConfirmCodeCanvas, password);
  } else {
    // The panel comes back with the typed password still in its field, as only
    // ShowConfirmCodeCanvas clears it.
    co_await TellInPlaceOf(ConfirmCodeCanvas, &Etc().itIsADifferentPasswordPleaseEnterTheCorrectPassword);
  }
}

void DataTransferManager::ShowCreatedCode(Object& instead, std::string password) {
  CreatedCodeText->text = prefs::GetString(keys::kTransferCode);
  CreatedCodePassWord->text = std::move(password);
  instead.SetActive(false);
  CreatedCodeCanvas->SetActive(true);
}

void DataTransferManager::HideCreatedCode() {
  // After a first password the page still has the create button active; this swaps it before the
  // panel goes.
  ChecktransferCode();
  CreatedCodeCanvas->SetActive(false);
}

void DataTransferManager::CodeCopyClipboard() {
  // Only the code is copied; the password stays on the panel.
  input::SetClipboard(CreatedCodeText->text);
  Start(TellInPlaceOf(CreatedCodeCanvas, &Etc().copyCompletedOnClipboard));
}

}  // namespace orchard
