/*
 * Sends the requests for presents and status and reports whether an answer came; `ReceiveReward`
 * chains three of them and stops at the first that fails.
 */
#include "economy/common/receiving.h"

#include "core/answers.h"

namespace orchard {

using MyWebRequest::Post;

Routine<bool> UsePresent(std::string presentID, MyWebRequest::ErrorDialogType onError) {
  co_return (co_await Post("user/present/use", onError, Form{{"presentID", presentID}}.WithLang())).answered;
}

Routine<bool> RefreshStatus() { co_return (co_await Post("user/status", OK_RETRY)).answered; }

Routine<bool> RefreshPresents() { co_return (co_await Post("user/present/get", OK_RETRY)).answered; }

Routine<bool> ReceiveReward(std::string presentID) {
  const auto added = co_await Post("user/present/add", OK_RETRY, Form{{"presentID", presentID}}.WithLang());
  if (!added.answered) co_return false;
  // `presentAdd` is read after the first answer, which names the present to use. Without a
  // successful use, the status is not requested.
  co_return co_await UsePresent(QARVMainSystem::presentAdd->presentID) && co_await RefreshStatus();
}

}  // namespace orchard
