#include "account/language/config_language_select.h"

#include "account/language/lost_account.h"
#include "assets/pictures/sprite_atlas_manager.h"
#include "common/header_hooter_common_script.h"
#include "core/device_storage.h"
#include "core/language.h"
#include "core/my_web_request.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/settings.h"
#include "core/stored_account.h"
#include "engine/base/random.h"
#include "engine/base/scoped_flag.h"

namespace orchard {
namespace {

// By language type. Outside Japanese each language is written in itself.
constexpr Caption kLanguageNames[] = {{"ドイツ語", "Deutsch", "Deutsch", "Deutsch"},
                                      {"フランス語", "Français", "Français", "Français"},
                                      {"英語", "English", "English", "English"}};
// The name that a new player has until they give their own, in the language of the first run.
constexpr Caption kDefaultGivenName{"悠人", "Ethan", "Jonas", "Julien"};
constexpr Caption kDefaultFamilyName{"七瀬", "Hale", "Falk", "Marchand"};

constexpr Caption kNoAccountYet{
    "アカウントはまだ作られていません。保存できるようになったら、もう一度言語を選んでください。",
    "No account has been made yet. Once the device can save, choose a language again.",
    "Es wurde noch kein Konto angelegt. Sobald das Gerät speichern kann, wähle erneut eine Sprache.",
    "Aucun compte n’a encore été créé. Quand l’appareil pourra enregistrer, choisissez de nouveau une langue."};
constexpr Caption kAccountWaits{"新しいアカウントは、保存されるまで待っています。「OK」を押すと、もう一度保存します。",
                                "Your new account is waiting to be saved. Tap OK to try again.",
                                "Dein neues Konto wartet darauf, gespeichert zu werden. Tippe auf OK, um es erneut zu "
                                "versuchen.",
                                "Votre nouveau compte attend d’être enregistré. Touchez OK pour réessayer."};

bool IsFirstRun() { return prefs::GetInt(keys::kFirstStartup) == 0; }

// Only START fetches a language's pictures, so the loading sequence must then end at the title.
bool MustPassTitle() {
  using namespace HeaderHooterCommonScript;
  return !CheckHeaderFooter("LanguageSelect", Type::Footer) ||
         prefs::GetString(keys::Timestamp(Config::LanguageCode())).empty();
}

}  // namespace

std::string ConfigLanguageSelect::GetLangageText(int type) {
  return type >= 0 && type < std::ssize(kLanguageNames) ? kLanguageNames[type].Now() : "";
}

void ConfigLanguageSelect::OnCreate() {
  initialActivationHeaderObj->SetActive(IsFirstRun());
  NameLanguages();
}

void ConfigLanguageSelect::NameLanguages() {
  buttonText_de->text = GetLangageText(Config::kGerman);
  buttonText_fr->text = GetLangageText(Config::kFrench);
  buttonText_en->text = GetLangageText(Config::kEnglish);
}

void ConfigLanguageSelect::OnStart() {
  if (!IsFirstRun()) return;
  // What came back of damaged preferences may hold the player's language.
  const bool kept = StoredAccount::MayHaveLostAccount() && prefs::HasKey(keys::kLanguageType);
  SetLanguageType(kept ? Config::languageType : Config::LanguageTypeOf(settings.firstLanguage));
}

void ConfigLanguageSelect::SetLanguageType(int type) {
  if (!choosing_) Start(Choose(type));
}

Routine<> ConfigLanguageSelect::Choose(int type) {
  const ScopedFlag choosing(choosing_);
  Config::SetLanguageType(type);
  NameLanguages();
  if (prefs::GetString(keys::kUserToken).empty()) {
    if (StoredAccount::MayHaveLostAccount() && !co_await AgreeToNewAccount()) co_return;  // or took the take-over
    PrepareRegistration();  // saved with the check, before the server is asked
    if (!co_await DeviceStorage::CheckCanSave(kNoAccountYet) || !co_await Register()) co_return;
  }
  co_await StoreAccount();
  prefs::DeleteKey(keys::kRegistrationKey);
  if (MustPassTitle()) QARVMainSystem::isInitialDataLoaded = false;
  prefs::SetInt(keys::kFirstStartup, 1);
  prefs::Save();
  ChangeSceneAsync::ResetReturnScene();
  SpriteAtlasManager::SpriteAtlasCache_InitialData();
  co_await changeSceneAsync->LoadSceneAsyncRoutine("Loading");
}

// A token that waits in memory is saved before the game goes on, so that no later start registers again.
Routine<> ConfigLanguageSelect::StoreAccount() {
  if (!StoredAccount::isUnstored) co_return;
  co_await DeviceStorage::SaveOrWait(kAccountWaits);
  StoredAccount::isUnstored = false;
}

// A registration that reached the server but whose account this device never stored (it was killed, or its answer
// was lost) is sent again with its key and device, and the server answers it with the same account.
void ConfigLanguageSelect::PrepareRegistration() {
  constexpr size_t kDeviceIdLength = 16;
  if (!prefs::GetString(keys::kRegistrationKey).empty() && !prefs::GetString(keys::kDeviceId).empty()) return;
  prefs::SetString(keys::kRegistrationKey, random::Guid());
  prefs::SetString(keys::kDeviceId, random::Guid().substr(0, kDeviceIdLength));
}

Routine<bool> ConfigLanguageSelect::Register() {
  const InputPause pause;
  QARVMainSystem::deviceID = prefs::GetString(keys::kDeviceId);
  const Form device{{"deviceID", QARVMainSystem::deviceID}, {"platform", "android"}};
  const std::string key = prefs::GetString(keys::kRegistrationKey);
  if (!(co_await MyWebRequest::Post("user/register", OK_RETRY, device.WithLang(), true, {}, {}, key)).answered)
    co_return false;
  co_await StoreAccount();
  co_await MyWebRequest::Post("user/status", OK_RETRY);
  const Form name{{"firstName", kDefaultGivenName.Now()}, {"lastName", kDefaultFamilyName.Now()}};
  co_return (co_await MyWebRequest::Post("user/name/save", OK_RETRY, name.WithLang())).answered;
}

}  // namespace orchard
