/*
 * Builds a mailto address with a prefilled subject and body and gives it to the platform's URL
 * opener.
 */
#include "core/mailer_request.h"

#include <fmt/core.h>

#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/settings.h"
#include "core/system_text_manager.h"
#include "engine/base/device.h"
#include "engine/net/url.h"
#include "platform/services.h"

namespace orchard::MailerRequest {
namespace {

std::string Body() {
  // -1 stands for no stored id and leaves the UserID line blank.
  const int userID = prefs::GetInt(keys::kUserId, -1);
  return fmt::format(
      "\n\n{}\n"
      "APP_Name : {}\n"
      "UserID   : {}\n"
      "Device   : {}\n"
      "OS       : {}\n"
      "Ver      : {}\n"
      "Language : {}\n",
      TextOf(Etc().mailerRequestCAUTION), TextOf(Etc().appName), userID == -1 ? "" : std::to_string(userID),
      device::Model(), device::OperatingSystem(), QARVMainSystem::appVersion, device::SystemLanguage());
}

}  // namespace

void OpenMailer() {
  // Subject and body are escaped separately, since a raw "&" or line break in either would break
  // the address's query.
  platform::GetUrlOpener().Open(fmt::format("mailto:{}?subject={}&body={}", settings.supportAddress,
                                            url::Escape(TextOf(Etc().mailerRequestTitle)), url::Escape(Body())));
}

}  // namespace orchard::MailerRequest
