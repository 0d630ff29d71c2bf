// The requests that turn presents into balances. Each is true once the server has answered, and leaves input off.
#pragma once

#include "core/my_web_request.h"

namespace orchard {

Routine<bool> UsePresent(std::string presentID, MyWebRequest::ErrorDialogType onError = OK_RETRY);
Routine<bool> RefreshStatus();
Routine<bool> RefreshPresents();
// Asks for a present and receives it at once, without the present box. `presentAdd` then describes it.
Routine<bool> ReceiveReward(std::string presentID);

}  // namespace orchard
