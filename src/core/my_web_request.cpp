#include "core/my_web_request.h"

#include "core/config.h"
#include "core/dialog/my_dialog.h"
#include "core/dialog/tell.h"
#include "core/language.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/request/endpoints.h"
#include "core/settings.h"
#include "core/stored_account.h"
#include "core/system_text_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace orchard {

Form Form::WithLang() const {
  Form form = *this;
  form.Add("lang", Config::LanguageCode());
  return form;
}

namespace MyWebRequest {
namespace {

constexpr Caption kAccountUnknown{
    "この端末のアカウントが\nサーバーに見つかりません。", "The server does not know this device’s account.",
    "Der Server kennt das Konto dieses Geräts nicht.", "Le serveur ne connaît pas le compte de cet appareil."};

constexpr Caption kNoAccount{
    "この端末にはアカウントがないため、\nサーバーを利用できません。\n"
    "タイトル画面で、はじめから遊ぶか\nアカウントを引き継いでください。",
    "This device holds no account, so the server turns it away.\n"
    "On the title screen, begin again or bring your account back with its transfer code.",
    "Dieses Gerät hat kein Konto, daher weist der Server es ab.\n"
    "Beginne auf dem Titelbildschirm von vorn oder hol dein Konto mit dem Übertragungscode zurück.",
    "Cet appareil n’a pas de compte : le serveur le refuse.\n"
    "Sur l’écran titre, recommencez ou récupérez votre compte avec son code de transfert."};

constexpr Caption kUntrusted{"サーバーの証明書を信頼できません。", "The server’s certificate is not trusted.",
                             "Dem Serverzertifikat wird nicht vertraut.",
                             "Le certificat du serveur n’est pas reconnu."};
constexpr Caption kTryLater{"ただいま処理できませんでした。\nしばらくしてからもう一度お試しください。",
                            "That did not work just now.\nPlease try again later.",
                            "Das hat gerade nicht geklappt.\nBitte versuche es später noch einmal.",
                            "Cela n’a pas abouti.\nVeuillez réessayer plus tard."};

constexpr float kSecondsBeforeSilentResend = 0.5f;
constexpr int kUnauthorized = 401;
const Result kAnswered{.ok = true, .answered = true};
const Result kLeftToCaller{.ok = true};
const Result kGivenUp{};
constexpr std::nullopt_t kSendAgain = std::nullopt;

// One call of `Post`, through all its attempts.
struct Call {
  std::string url;
  ErrorDialogType type;
  HttpRequest request;
  bool switchesInput;
  std::optional<std::string> dialogText;
  bool ownWords = dialogText.has_value();
  // The server's refusal of the latest attempt, if it said so.
  std::optional<QARVMainSystem::APIError> refusal;

  Routine<std::optional<Result>> Attempt() {
    refusal.reset();
    if (switchesInput) SetInputEnabled(false);
    const HttpTransfer transfer = http::Send(request.WithHeader("X-USER-TOKEN", QARVMainSystem::userToken));
    co_await transfer;
    if (transfer.Response().IsNetworkError()) {
      const bool untrusted = transfer.Response().untrusted;
      // Once the request has gone out whole, the server may have acted: only its answer was lost.
      const char* lost =
          transfer.Response().delivered ? "was sent, and no answer came back" : "did not reach the server";
      log::Warning("\"{}\" {}{}: {}", url, lost, untrusted ? " (its certificate is not trusted)" : "",
                   transfer.Response().error);
      co_await (type == NONE ? PauseBriefly() : Tell(untrusted ? kUntrusted.Now() : "", true));
      co_return kSendAgain;
    }
    const Outcome outcome = CheckRequestErrorAndSwitchAPIFunc(transfer.Response(), url, &refusal);
    if (outcome == Outcome::kAnswered) co_return kAnswered;
    if (outcome == Outcome::kTakeOverTooSoon) co_return kLeftToCaller;
    if (outcome == Outcome::kUnusable) {
      // The server has acted, so the connection is not to blame, and sending again would act twice.
      if (type == YESNO || type == OK || type == OK_RETRY) co_await TellOwnText(kTryLater.Now(), switchesInput);
      co_return kGivenUp;
    }
    if (transfer.Response().status == kUnauthorized && !prefs::HasKey(keys::kUserToken))
      co_return co_await MeetNoAccount();
    const bool unknown = outcome == Outcome::kUnknownToken;
    if ((unknown || outcome == Outcome::kAuthError) && prefs::HasKey(keys::kUserToken)) {
      StoredAccount::isUnknownToServer = unknown;
      StoredAccount::hasMovedAway = !unknown;
      co_await TellOwnText(unknown ? kAccountUnknown.Now() : TextOf(Etc().youCanNotLogInBecauseItIsAHandedOverAccount),
                           true);
      co_return kLeftToCaller;
    }
    co_return co_await MeetError();
  }

  // Sending again cannot help a device that holds no token: it needs a new account or a take-over, which the title
  // offers. The player is told once, however many calls meet it.
  Routine<std::optional<Result>> MeetNoAccount() {
    const bool told = std::exchange(StoredAccount::isUnknownToServer, true);
    if (type == NOTIFY) co_return kLeftToCaller;
    if (!told && type != NONE) co_await TellOwnText(kNoAccount.Now(), true);
    co_return kGivenUp;
  }

  Routine<std::optional<Result>> MeetError() {
    switch (type) {
      case YESNO: co_return co_await AskToRetry() ? kSendAgain : std::optional(kGivenUp);
      case OK: co_await Tell(); co_return kGivenUp;
      case OK_RETRY: co_await Tell(); co_return kSendAgain;
      case NOTIFY: co_return kLeftToCaller;
      case NONE: co_return kGivenUp;
      case NONE_RETRY: co_await PauseBriefly(); co_return kSendAgain;
    }
    co_return kGivenUp;
  }

  // `why` is one more line under the text. The caller's own words answer what the server says: a connection that is
  // lost, or an error that is not the server's refusal, is told as such, whatever they are.
  Routine<> Tell(std::string why = "", bool lostConnection = false) {
    const SystemLanguage& standard = Etc().networkConnectionIsRequiredForGameProgress;
    std::string text = PrepareDialog(standard);
    if ((lostConnection || !refusal) && ownWords) text = TextOf(standard);
    if (!why.empty()) text += "\n" + why;
    co_await TellOK(std::move(text), GateDuringOK::HeldOn);
  }

  Routine<bool> AskToRetry() {
    const InputResume resume;
    co_return co_await MyDialog::shared->ShowDialogYESNO(
        PrepareDialog(Etc().couldNotConnectToTheNetworkDoYouWantToReconnect));
  }

  // Gives input back and chooses the text, which the first dialog fixes for the whole call.
  std::string PrepareDialog(const SystemLanguage& standardText) {
    if (switchesInput) SetInputEnabled(true);
    if (!dialogText) dialogText = TextOf(standardText);
    return *dialogText;
  }

  // A text of its own, which leaves the call's text unchosen; `giveInput` opens the gate for it.
  static Routine<> TellOwnText(std::string text, bool giveInput) {
    if (giveInput) SetInputEnabled(true);
    co_await TellOK(std::move(text), GateDuringOK::HeldOn);
  }

  static Routine<> PauseBriefly() { co_await RealSeconds(kSecondsBeforeSilentResend); }
};

}  // namespace

Routine<Result> Post(std::string url, ErrorDialogType errorDialogType, std::optional<Form> form,
                     bool eventSystemActiveChange, std::optional<std::string> dialogText,
                     std::optional<std::string> postJson, std::optional<std::string> requestKey) {
  const std::string address = settings.apiURL + url;
  HttpRequest request = postJson ? HttpRequest::PostBody(address, *postJson, "application/json")
                                 : HttpRequest::PostForm(address, form.value_or(Form().WithLang()));
  if (requestKey || ActsOnce(url)) request = request.WithHeader("X-REQUEST-KEY", requestKey.value_or(random::Guid()));
  Call call{url, errorDialogType, std::move(request), eventSystemActiveChange, std::move(dialogText)};
  while (true) {
    if (auto result = co_await call.Attempt()) {
      result->refusal = std::move(call.refusal);
      co_return *result;
    }
  }
}

}  // namespace MyWebRequest
}  // namespace orchard
