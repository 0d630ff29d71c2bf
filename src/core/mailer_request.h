// The support mail, filled in with what identifies the player and the device.
#pragma once

namespace orchard::MailerRequest {

void OpenMailer();

}  // namespace orchard::MailerRequest
