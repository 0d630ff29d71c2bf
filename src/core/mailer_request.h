// The support mail, filled in with what identifies the player and the device.
#pragma once

#include <string>

namespace orchard::MailerRequest {

std::string MailLink();
void OpenMailer();

}  // namespace orchard::MailerRequest
