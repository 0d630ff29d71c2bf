/*
 * Each return to the foreground withdraws the clock's approval and starts a check, which fetches
 * the server's time and either approves the clock or has the player told and sent to another
 * screen. Approval is withdrawn on pausing too, so nothing counts on it until a new answer comes.
 * The frame update drives the idle tick and the device storage.
 */
#include "core/application_manager.h"

#include <algorithm>

#include "core/device_storage.h"
#include "core/dialog/my_dialog.h"
#include "core/dialog/tell.h"
#include "core/mailer_request.h"
#include "core/my_web_request.h"
#include "core/persistent_service.h"
#include "core/play/read_flags.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/scoped_flag.h"
#include "engine/scene/screens.h"

namespace orchard {
namespace {

constexpr TimeSpan kAllowedLead = TimeSpan::FromMinutes(10);
constexpr std::string_view kStartUpScreens[] = {"ScriptWorkTitle", "Loading", "DownloadAssets", "StartUp", "Top"};

Routine<std::optional<DateTime>> FetchServerTime() {
  const auto fetched = co_await MyWebRequest::Post("time/get", NONE_RETRY, std::nullopt, false);
  // An answer without a time counts the same as no answer.
  if (!fetched.answered || !QARVMainSystem::timeGet->time) co_return std::nullopt;
  co_return DateTime::Parse(QARVMainSystem::timeGet->time->date);
}

}  // namespace

ApplicationManager& ApplicationManager::Instance() { return PersistentService(mInstance, "ApplicationManager"); }

Routine<> ApplicationManager::TimeCheckRoutine() {
  if (isProcessing) co_return;
  // Falls on each way out of the routine, so that a later check is not turned away.
  const ScopedFlag processing(isProcessing);
  const auto serverTime = co_await FetchServerTime();
  // Only a lead counts: with the server at 12:00, a device at 12:10 passes and one at 12:11 fails,
  // while one at 11:00 gives a negative difference and passes.
  isCheckOK = serverTime && clock::UtcNow() - *serverTime <= kAllowedLead;
  if (!serverTime) {
    log::Warning("The server told no time, so the clock stays unconfirmed");
  } else if (!isCheckOK) {
    co_await RefuseClock();
  }
}

Routine<> ApplicationManager::RefuseClock() {
  // Read before any dialog, so the screen active now decides both the message and the destination.
  const std::string screen = screens::ActiveName();
  const std::string pleaseRestart = TextOf(Etc().timeSettingErrorPleaseRestartTheApplication);
  if (std::ranges::count(kStartUpScreens, screen) > 0) {
    // Stays set through the dialog and the request to load, until this branch ends.
    const ScopedFlag stop(isStop);
    co_await TellOK(pleaseRestart, GateDuringOK::OnAfter);
    MailerRequest::OpenMailer();
    screens::Load("DownloadAssets");
  } else if (screen == "LanguageSelect") {
    co_await TellOK(pleaseRestart, GateDuringOK::OnAfter);
    const bool firstStart = prefs::GetInt(keys::kFirstStartup) == 0;
    if (firstStart) MailerRequest::OpenMailer();
    screens::Load(firstStart ? "LanguageSelect" : "Top");
  } else {
    co_await TellOK(TextOf(Etc().timeIsOutOfOrder), GateDuringOK::OnAfter);
    screens::Load("Top");
  }
}

void ApplicationManager::OnUpdate() {
  if (idleTick) idleTick();
  // On the dialog, since a new time check stops what runs here.
  if (auto tell = DeviceStorage::Tick()) MyDialog::shared->Start(std::move(*tell));
}

void ApplicationManager::OnPause(bool paused) {
  // The system may end a paused application without further notice, so the flags are kept now.
  if (paused) ReadFlags::KeepNow();
  isCheckOK = false;
  if (!paused) Start(TimeCheckRoutine());
}

}  // namespace orchard
