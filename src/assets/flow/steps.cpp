/*
 * Wraps the server's requests in steps that can be awaited and joined, with the answers left in
 * the shared state of QARVMainSystem. A plain request goes through Send and is not kept if it
 * fails. A finished story goes through SendReport, which keeps it first and then has SendLeftActs
 * send everything that is waiting. Some steps build on earlier answers: ClaimLoginBonus needs
 * loginBonusGet, and the event steps need a joined event.
 */
#include "assets/flow/steps.h"

#include <algorithm>

#include "core/answer_queries.h"
#include "core/dialog/my_dialog.h"
#include "core/dialog/tell.h"
#include "core/event_time_limit.h"
#include "core/input_pause.h"
#include "core/kept_acts.h"
#include "core/language.h"
#include "core/links.h"
#include "core/play/play_request.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/request/endpoints.h"
#include "core/system_text_manager.h"
#include "engine/base/clock.h"
#include "engine/storage/preferences.h"

namespace orchard::steps {

using namespace QARVMainSystem;

namespace {

// The pointer leads into the stored status, so it holds only until that answer is replaced.
// Callers ask again rather than keep it.
const NextScenarios* NextOfPrologue() {
  const ScenarioStatus* status = GetUserStatusScenarioStatus("prologue_story_1");
  return status && !status->nextScenarios.empty() ? &status->nextScenarios.front() : nullptr;
}

constexpr Caption kNotConfirmed{
    "サーバーで確認されていない\n操作があります。\nもう一度試しますか？\n（いいえの場合は、あとで送り直します）",
    "Something you did has not been confirmed by the server yet.\nTry again now? If not, it is sent again later.",
    "Etwas, das du getan hast, hat der Server noch nicht bestätigt.\nJetzt noch einmal versuchen? Sonst wird es später "
    "erneut gesendet.",
    "Le serveur n’a pas encore confirmé une de vos actions.\nRéessayer maintenant ? Sinon, elle sera renvoyée plus "
    "tard."};
// TellExpired puts KeptActs::kMaxAgeDays in place of [num], so every translation must contain that
// mark.
constexpr Caption kTooOld{
    "[num]日以上前の操作が、\nサーバーで確認されないままでした。\n二重に処理されないよう、もう送りません。",
    "Something you did more than [num] days ago was never confirmed by the server.\nIt is not sent again, so that it "
    "cannot count twice.",
    "Etwas, das du vor mehr als [num] Tagen getan hast, hat der Server nie bestätigt.\nEs wird nicht erneut gesendet, "
    "damit es nicht doppelt zählt.",
    "Une action faite il y a plus de [num] jours n’a jamais été confirmée par le serveur.\nElle n’est pas renvoyée, "
    "pour "
    "ne pas compter deux fois."};
constexpr Caption kLostPurchase{"ダイヤが減って何も届いていない場合は、\nお問い合わせください。",
                                "If gems were spent and nothing arrived for them, please contact us.",
                                "Wenn Diamanten fehlen und nichts dafür angekommen ist, schreib uns bitte.",
                                "Si des diamants manquent sans rien en échange, contactez-nous."};
constexpr Caption kLostStory{"読み終えたお話を、\nもう一度読むことになる場合があります。",
                             "A story you finished may be offered to you again.",
                             "Eine Geschichte, die du beendet hast, wird dir vielleicht noch einmal angeboten.",
                             "Une histoire que vous avez terminée vous sera peut-être proposée à nouveau."};

// Acts too old for the server to know again are gone; the player hears what that may have cost.
Routine<> TellExpired() {
  // A copy, so the loop at the end can drop acts from the store while it walks this list.
  const std::vector<KeptActs::Act> expired = KeptActs::Expired();
  if (expired.empty()) co_return;
  std::string text = SystemTextManager::TextReplace(kTooOld.Now(), "[num]", {std::to_string(KeptActs::kMaxAgeDays)});
  // Whatever spends gems acts once by its key; a report tells of what was read.
  const auto spends = [](const KeptActs::Act& act) { return MyWebRequest::ActsOnce(act.url); };
  const auto reports = [](const KeptActs::Act& act) { return act.kind == KeptActs::Kind::kReport; };
  // The two additions are independent: a list with both sorts of act gets both lines.
  if (std::ranges::any_of(expired, spends)) text += "\n" + kLostPurchase.Now();
  if (std::ranges::any_of(expired, reports)) text += "\n" + kLostStory.Now();
  co_await TellOK(std::move(text), GateDuringOK::HeldOn);
  // Dropped only after the player has closed the message. If the app ends before that, the acts
  // are still kept and the message comes again.
  for (const KeptActs::Act& act : expired) KeptActs::Drop(act.key);
}

// What is left after an answer that says nothing (a gateway's page, an unreadable answer, too many requests) is asked
// about, never passed over in silence. True when the server answered each.
Step SendLeftActs(Errors errors) {
  while (true) {
    // Repeated on each turn, since an act can pass the age limit while the player leaves the
    // question open.
    co_await TellExpired();
    const bool answered = co_await KeptActs::SendAll(errors);
    // An empty store does not prove success, because refused acts are dropped as well. The result
    // of SendAll tells the two apart.
    if (!KeptActs::IsWaiting()) co_return answered;
    // Its scope covers the question and ends before the next round of sending.
    const InputResume resume;
    // A "no" leaves the acts in the store for a later run and stops the calling chain.
    if (!co_await MyDialog::shared->ShowDialogYESNO(kNotConfirmed.Now())) co_return false;
  }
}

// The report is stored before anything is sent, so a lost connection or a closed app cannot lose
// it. This is no coroutine itself: the act is kept as soon as the function is called, even before
// the step is awaited.
Step SendReport(std::string url, Form form, int tickets = 0) {
  KeptActs::Act report = KeptActs::New(std::move(url), std::move(form), KeptActs::Kind::kReport);
  report.tickets = tickets;
  KeptActs::Keep(std::move(report));
  return SendLeftActs(OK_RETRY);
}

}  // namespace

Step SendKeptActs() {
  co_await SendLeftActs(NOTIFY);
  // Asks the store instead of using the result above: a refused act is gone and must not hold up
  // the hub, although SendReport would return false for it.
  co_return !KeptActs::IsWaiting();
}

Step Send(std::string url, Form form, Errors errors) {
  co_return (co_await MyWebRequest::Post(url, errors, form.WithLang())).answered;
}

// Stops at the first request that fails, so the urls after it are not sent. An empty list counts
// as answered.
Step Fetch(std::vector<std::string> urls, Errors errors) {
  for (const std::string& url : urls) {
    if (!co_await Send(url, {}, errors)) co_return false;
  }
  co_return true;
}

Routine<Version> CheckVersion() {
  const bool answered = co_await Fetch({"app/version/get"}, OK_RETRY);
  // Done before the result is looked at, so input is on for every outcome, including the early
  // returns below.
  SetInputEnabled(true);
  co_await NextFrame();
  if (!answered) co_return Version::kUnknown;
  if (!isUpdate) co_return Version::kAccepted;
  co_await MyDialog::shared->ShowDialogOK(TextOf(Etc().theAppHasANewVersion));
  OpenStorePage();
  co_return Version::kOutdated;
}

Step StartScenario(std::string scenarioID, Errors errors) {
  return Send("user/scenario/start", {{"scenarioID", scenarioID}}, errors);
}

Step Report(std::string url, ScenarioFinish_Post report, int tickets) {
  Form form{{"scenarioID", report.scenarioID}};
  // The field is left out when no choice was made, whereas a missing route is sent as 1.
  if (report.choice) form.Add("choice", *report.choice);
  form.Add("route", report.route.value_or(1));
  return SendReport(std::move(url), std::move(form), tickets);
}

Step FinishSideStory(std::string sideStoryID) {
  co_return sideStoryID.empty() || co_await SendReport("user/sidestory/finish", {{"sideStoryID", sideStoryID}});
}

bool IsDigestDue() {
  const SideStoryData* digest = GetSideStoryData(kOpeningDigest);
  return digest && !digest->read;
}

Step StartDigest(std::string returnScene) {
  if (!co_await Send("user/sidestory/start", {{"sideStoryID", kOpeningDigest}}, OK_RETRY)) co_return false;
  // Set only after the server has answered, so a failed start leaves no digest pending.
  isSideStoryPlay = isPrologue = true;
  PlayRequest::returnScene = returnScene;
  co_return true;
}

bool IsPrologueDue() { return prefs::GetInt(keys::kPrologue) == 0 && NextOfPrologue(); }

Step StartPrologue() {
  if (!NextOfPrologue() || !co_await StartScenario(NextOfPrologue()->scenarioID, OK_RETRY)) co_return false;
  // Written after the start, whose answer fills scenarioStart.
  scenarioStart->routeChoice = 1;
  isPrologue = true;
  co_return true;
}

Step FetchHomeVoices(Errors errors) {
  return Send("user/homevoice/get", {{"localTime", clock::LocalNow().Format()}}, errors);
}

Step ClaimLoginBonus(Errors errors) {
  // With currentDay 3 this asks for day 4, and with no day yet for day 1. The claim comes first
  // because its answer names the present to open, if there is one. The status is fetched last, so
  // that it includes what the present brought.
  co_return co_await Send("user/loginbonus/add", {{"day", loginBonusGet->currentDay.value_or(0) + 1}}, errors) &&
      (!loginBonusAdd->presentID ||
       co_await Send("user/present/use", {{"presentID", *loginBonusAdd->presentID}}, OK_RETRY)) &&
      co_await Fetch({"user/status"}, OK_RETRY);
}

Step AskAboutEvent(std::string url, Errors errors) {
  const QARVEvent* event = GetJoiningEvent();
  if (!event) co_return false;
  co_return co_await Send(url, {{"eventID", event->eventID}}, errors);
}

Step StartEventScenario(std::string scenarioID, Errors errors) {
  const QARVEvent* event = GetJoiningEvent();
  if (!event) co_return false;
  // This request names the event and the language twice.
  Form form = Form{{"eventID", event->eventID}}.WithLang();
  // Send calls WithLang again, which gives the second language field, and this line gives the
  // second event. Neither is a leftover to be tidied away.
  form.Add("eventID", event->eventID);
  form.Add("scenarioID", scenarioID);
  co_return co_await Send("event/scenario/start", form, errors);
}

Step RefreshEvent(Errors errors) {
  // Having no event is no failure here, unlike in AskAboutEvent, so the home chains go on without
  // one.
  if (!GetJoiningEvent()) co_return true;
  if (!co_await AskAboutEvent("event/status", errors)) co_return false;
  co_await CheckEventLimitOver();
  co_return true;
}

}  // namespace orchard::steps
