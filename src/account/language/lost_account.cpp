/*
 * Asks the player what to do when the saved data could not be read, and records the answer for
 * others to act on. A yes sets a flag in StoredAccount; a no sets one in TopManager and opens the
 * title. ConfigLanguageSelect::Choose waits for the result and, on false, stops before it prepares
 * a registration.
 */
#include "account/language/lost_account.h"

#include "account/top/top_manager.h"
#include "core/dialog/my_dialog.h"
#include "core/language.h"
#include "core/stored_account.h"
#include "engine/scene/screens.h"
#include "engine/storage/preferences.h"

namespace orchard {
namespace {

constexpr Caption kNotAllowedToRead{"この端末に保存されたデータを\n読み込む許可がありません。",
                                    "The game is not allowed to read the data saved on this device.",
                                    "Das Spiel darf die auf diesem Gerät gespeicherten Daten nicht lesen.",
                                    "Le jeu n’a pas le droit de lire les données enregistrées sur cet appareil."};
constexpr Caption kDamaged{"この端末に保存されたデータが壊れていて、\n読み込めません。",
                           "The data saved on this device is damaged and cannot be read.",
                           "Die auf diesem Gerät gespeicherten Daten sind beschädigt und lassen sich nicht lesen.",
                           "Les données enregistrées sur cet appareil sont endommagées et illisibles."};
constexpr Caption kNotRead{"この端末に保存されたデータを\n読み込めませんでした。",
                           "The data saved on this device could not be read.",
                           "Die auf diesem Gerät gespeicherten Daten ließen sich nicht lesen.",
                           "Les données enregistrées sur cet appareil n’ont pas pu être lues."};
constexpr Caption kBeginAgainOrTakeOver{
    "引き継ぎコードがあれば、\nタイトル画面でアカウントを引き継げます。\n新しいアカウントで、はじめから遊びますか？",
    "With your transfer code you can bring your account back on the title screen.\nBegin again with a new account?",
    "Mit deinem Übertragungscode holst du dein Konto auf dem Titelbildschirm zurück.\n"
    "Mit einem neuen Konto von vorn beginnen?",
    "Avec votre code de transfert, vous récupérez votre compte sur l’écran titre.\n"
    "Recommencer avec un nouveau compte ?"};

}  // namespace

Routine<bool> AgreeToNewAccount() {
  // Only a missing permission and damage have their own sentence; any other result gets the
  // general one. The reference points to a constant of the namespace, so it stays valid while the
  // routine waits for the dialog.
  const Caption& why = prefs::LastFound() == prefs::Found::kNotAllowed ? kNotAllowedToRead
                       : prefs::LastFound() == prefs::Found::kDamaged  ? kDamaged
                                                                       : kNotRead;
  const bool agreed = co_await MyDialog::shared->ShowDialogYESNO(why.Now() + "\n" + kBeginAgainOrTakeOver.Now());
  if (agreed) {
    StoredAccount::isNewAccountAgreed = true;
  } else {
    // Set before the load, so that the request is already there when the title starts.
    TopManager::isTransferAsked = true;
    screens::Load("Top");
  }
  // After a no the routine still runs on to here, and the false keeps the caller from creating an
  // account while the title opens.
  co_return agreed;
}

}  // namespace orchard
