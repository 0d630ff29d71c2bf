/*
 * Chooses between the button to the title and the one to the digest, and starts the digest on
 * request. The play flags are set only after the server has answered; otherwise the player goes to
 * the title.
 */
#include "account/policy/privacy_policy.h"

#include "core/answer_queries.h"
#include "core/my_web_request.h"
#include "core/play/play_request.h"
#include "core/qarv_main_system.h"

namespace orchard {
namespace {

constexpr const char* kDigest = "main_digest_01";

}  // namespace

void PrivacyPolicy::OnStart() {
  const auto* digest = QARVMainSystem::GetSideStoryData(kDigest);
  // A digest that is not in the data counts as read.
  const bool unread = digest && !digest->read;
  goPrologueButton->SetActive(unread);
  goTopButton->SetActive(!unread);
}

Routine<> PrivacyPolicy::PrologueRoutine() {
  const Form form{{"sideStoryID", kDigest}};
  if (!(co_await MyWebRequest::Post("user/sidestory/start", OK_RETRY, form.WithLang())).answered) {
    changeSceneAsync->LoadSceneAsync("Top");
    co_return;
  }
  QARVMainSystem::isSideStoryPlay = QARVMainSystem::isPrologue = true;
  PlayRequest::returnScene = "Top";
  changeSceneAsync->LoadSceneAsync("Main");
}

}  // namespace orchard
