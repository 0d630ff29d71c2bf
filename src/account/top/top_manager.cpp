#include "account/top/top_manager.h"

#include "core/config.h"
#include "core/device_storage.h"
#include "core/dialog/my_dialog.h"
#include "core/language.h"
#include "core/mailer_request.h"
#include "core/my_web_request.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/settings.h"
#include "core/stored_account.h"
#include "core/system_text_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"

namespace orchard {

namespace {

using namespace QARVMainSystem;

constexpr Caption kBeginAgain{
    "新しいアカウントで、はじめから遊びますか？\nこの端末のプレイデータは失われます。",
    "Begin again with a new account?\nThe progress on this device will be lost.",
    "Mit einem neuen Konto von vorn beginnen?\nDer Spielstand auf diesem Gerät geht verloren.",
    "Recommencer avec un nouveau compte ?\nLa partie de cet appareil sera perdue."};

// On a device that holds no account there is nothing to lose.
constexpr Caption kBeginOrTakeOver{
    "新しいアカウントで、はじめから遊びますか？\n「いいえ」を選ぶと、\n引き継ぎコードでアカウントを引き継げます。",
    "Begin again with a new account?\nChoose No to bring your account back with its transfer code.",
    "Mit einem neuen Konto von vorn beginnen?\nWähle Nein, um dein Konto mit dem Übertragungscode zurückzuholen.",
    "Recommencer avec un nouveau compte ?\nChoisissez Non pour récupérer votre compte avec son code de transfert."};

constexpr Caption kUnfinished{
    "前回の引き継ぎは、\n完了していない可能性があります。\n引き継ぎコードとパスワードを、\nもう一度入力してください。",
    "Your last transfer may not have finished.\nPlease enter the transfer code and password again.",
    "Deine letzte Übertragung ist vielleicht nicht abgeschlossen.\nBitte gib Übertragungscode und Passwort noch einmal "
    "ein.",
    "Votre dernier transfert n’a peut-être pas abouti.\nVeuillez saisir de nouveau le code de transfert et le mot de "
    "passe."};

constexpr Caption kNothingSent{"引き継ぎは、まだ行われていません。", "Nothing has been transferred yet.",
                               "Es wurde noch nichts übertragen.", "Rien n’a encore été transféré."};
constexpr Caption kAccountWaits{
    "引き継いだアカウントは、\n保存されるまで待っています。\n「OK」を押すと、もう一度保存します。",
    "The account you brought over is waiting to be saved.\nTap OK to try again.",
    "Das geholte Konto wartet aufs Speichern.\nTippe auf OK, um es erneut zu versuchen.",
    "Le compte récupéré attend d’être enregistré.\nTouchez OK pour réessayer."};

// The server holds back a take-over for a while after too many wrong codes or passwords, from this device or for
// this code; "[num]" is the hours left.
constexpr Caption kTooManyWrongTries{"コードまたはパスワードの誤りが\n続いたため、あと[num]時間\nお待ちください。",
                                     "Too many wrong codes or passwords.\nYou can try again in [num] h.",
                                     "Code oder Passwort war zu oft falsch.\nIn [num] Std. geht es wieder.",
                                     "Trop de codes ou de mots de passe erronés.\nNouvel essai possible dans [num] h."};

void MarkTakeOverUnfinished(bool unfinished) {
  if (unfinished) {
    prefs::SetInt(keys::kTransferUnfinished, 1);
  } else {
    prefs::DeleteKey(keys::kTransferUnfinished);
  }
  prefs::SaveNow();
}

}  // namespace

// It asks first: the token may still be good for another server, and a moved account may come back by a take-over.
// On a device that holds no token, no opens the take-over.
Routine<> TopManager::OfferNewAccount() {
  const bool holdsNone = userToken.empty();
  if (!co_await MyDialog::shared->ShowDialogYESNO((holdsNone ? kBeginOrTakeOver : kBeginAgain).Now())) {
    if (holdsNone) ShowTransferCanvas();
    co_return;
  }
  StoredAccount::Forget();
  StoredAccount::isNewAccountAgreed = true;
  prefs::SetInt(keys::kFirstStartup, 0);
  prefs::SaveNow();
  selectCharaNumber = 0;
  settings.firstLanguage = Config::LanguageCode();
  screens::Load("LanguageSelect");
}

// The game was closed while a take-over was under way: the server may have moved the account already, and the same
// code and password bring it here once more.
Routine<> TopManager::TellTakeOverUnfinished() {
  co_await MyDialog::shared->ShowDialogOK(kUnfinished.Now());
  MarkTakeOverUnfinished(false);
  ShowTransferCanvas();
}

void TopManager::OnStart() {
  SetInputEnabled(true);
  if (prefs::HasKey(keys::kTransferUnfinished)) {
    Start(TellTakeOverUnfinished());
  } else if (StoredAccount::isUnknownToServer || StoredAccount::hasMovedAway) {
    Start(OfferNewAccount());
  }
  if (std::exchange(isTransferAsked, false)) ShowTransferCanvas();
}

void TopManager::ContactButton() { MailerRequest::OpenMailer(); }

void TopManager::ShowTransferCanvas() {
  notes->text = TextOf(Etc().notes);
  ReadText->text = Join({TextOf(Etc().ifYouTakeoverBetweenDifferentOSs), TextOf(Etc().whenTrasrferOfTheAbovePattern),
                         TextOf(Etc().enterYourDataTransferIDAndPassword), TextOf(Etc().currentPlayDataWillBeDeleted)},
                        "\n\n");
  inputField_id->SetValue("");
  inputField_password->SetValue("");
  DataTransferCanvas->SetActive(true);
}

Routine<> TopManager::TransferRoutine() {
  MyDialog& dialog = *MyDialog::shared;
  if (inputField_id->Value() == prefs::GetString(keys::kTransferCode)) {
    co_await dialog.ShowDialogOK(TextOf(Etc().pleaseUseThisCodeOnADifferentTerminal));
    co_return;
  }
  const Outcome outcome = co_await Transfer();
  if (outcome == Outcome::kTooSoon) {
    DataTransferCanvas->SetActive(false);
    co_await dialog.ShowDialogOK(
        wait_.forWrongTries
            ? SystemTextManager::TextReplace(kTooManyWrongTries.Now(), "[num]", {std::to_string(wait_.hours)})
            : TextOf(Etc().youCanTakeOverAgainAfterHoursSinceTheLastTakeover, wait_.hours));
  } else if (outcome == Outcome::kMoved) {
    co_await dialog.ShowDialogCLOSE("引き継ぎ成功しました。STARTボタンを押してゲームを開始して下さい。");
    DataTransferCanvas->SetActive(false);
  }
}

Routine<TopManager::Outcome> TopManager::Transfer() {
  const InputPause pause;
  const Form form{
      {"transferCode", inputField_id->Value()}, {"password", inputField_password->Value()}, {"platform", "android"}};
  // What needs an account waits for the one that the take-over brings, on a device whose own the server would refuse.
  if (!userToken.empty() && !StoredAccount::isUnknownToServer && !StoredAccount::hasMovedAway) {
    if (!characterGet) co_await MyWebRequest::Post("character/get", OK_RETRY);
    if (!userStatus) co_await MyWebRequest::Post("user/status", OK_RETRY);
  }
  // An account that the device could not keep would be lost at the next start, with its code.
  if (!co_await DeviceStorage::CheckCanSave(kNothingSent)) co_return Outcome::kRefused;
  MarkTakeOverUnfinished(true);
  const auto moved =
      co_await MyWebRequest::Post("transfer/do", OK, form.WithLang(), true, TextOf(Etc().iDAndPASSAreWrong));
  const bool tooSoon = moved.ok && moved.refusal && moved.refusal->hour;
  if (tooSoon) wait_ = {.hours = *moved.refusal->hour, .forWrongTries = moved.refusal->wrongTries.value_or(false)};
  if (!moved.answered) {
    // The server's own words refuse it; without them (a gateway's page, even one in JSON), it may have moved the
    // account all the same.
    if (moved.Refused()) MarkTakeOverUnfinished(false);
    co_return tooSoon ? Outcome::kTooSoon : Outcome::kRefused;
  }
  // The device now holds an account and its language, which is all that its first start would have given it.
  prefs::SetInt(keys::kFirstStartup, 1);
  // Until the new token is used, the same code brings the account again; after that only the code stored here does.
  co_await DeviceStorage::SaveOrWait(kAccountWaits);
  co_await MyWebRequest::Post("user/status", OK_RETRY);
  // A device whose own account had moved away could not fetch the characters, which the chosen story is looked up in.
  if (!characterGet) co_await MyWebRequest::Post("character/get", OK_RETRY);
  co_await MyWebRequest::Post("user/status/current/get", OK_RETRY);
  co_return Outcome::kMoved;
}

}  // namespace orchard
