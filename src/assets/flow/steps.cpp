#include "assets/flow/steps.h"

#include "core/answer_queries.h"
#include "core/dialog/my_dialog.h"
#include "core/event_time_limit.h"
#include "core/kept_acts.h"
#include "core/links.h"
#include "core/play/play_request.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "engine/base/clock.h"
#include "engine/storage/preferences.h"

namespace orchard::steps {

using namespace QARVMainSystem;

namespace {

const NextScenarios* NextOfPrologue() {
  const ScenarioStatus* status = GetUserStatusScenarioStatus("prologue_story_1");
  return status && !status->nextScenarios.empty() ? &status->nextScenarios.front() : nullptr;
}

Step SendReport(std::string url, Form form, int tickets = 0) {
  KeptActs::Act report = KeptActs::New(std::move(url), std::move(form));
  report.tickets = tickets;
  KeptActs::Keep(std::move(report));
  co_return co_await KeptActs::SendAll(OK_RETRY);
}

}  // namespace

Step SendKeptActs() {
  co_await KeptActs::SendAll(NOTIFY);
  co_return !KeptActs::IsWaiting();
}

Step Send(std::string url, Form form, Errors errors) {
  co_return (co_await MyWebRequest::Post(url, errors, form.WithLang())).answered;
}

Step Fetch(std::vector<std::string> urls, Errors errors) {
  for (const std::string& url : urls) {
    if (!co_await Send(url, {}, errors)) co_return false;
  }
  co_return true;
}

Routine<Version> CheckVersion() {
  const bool answered = co_await Fetch({"app/version/get"}, OK_RETRY);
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
  isSideStoryPlay = isPrologue = true;
  PlayRequest::returnScene = returnScene;
  co_return true;
}

bool IsPrologueDue() { return prefs::GetInt(keys::kPrologue) == 0 && NextOfPrologue(); }

Step StartPrologue() {
  if (!NextOfPrologue() || !co_await StartScenario(NextOfPrologue()->scenarioID, OK_RETRY)) co_return false;
  scenarioStart->routeChoice = 1;
  isPrologue = true;
  co_return true;
}

Step FetchHomeVoices(Errors errors) {
  return Send("user/homevoice/get", {{"localTime", clock::LocalNow().Format()}}, errors);
}

Step ClaimLoginBonus(Errors errors) {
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
  form.Add("eventID", event->eventID);
  form.Add("scenarioID", scenarioID);
  co_return co_await Send("event/scenario/start", form, errors);
}

Step RefreshEvent(Errors errors) {
  if (!GetJoiningEvent()) co_return true;
  if (!co_await AskAboutEvent("event/status", errors)) co_return false;
  co_await CheckEventLimitOver();
  co_return true;
}

}  // namespace orchard::steps
