/*
 * Shows what is due when the player comes home, one thing after another: the greeting after an
 * ending, a tip, the offer of hearts and the request for a review. The requests arrive as static
 * flags in QARVMainSystem, and ShowPopUps clears those it reads, so each is answered once. The
 * offer is a pop-up on the page and isn't awaited, so AskForReview itself waits until it is
 * closed.
 */
#include "story/home/my_page_manager.h"

#include "core/dialog/my_dialog.h"
#include "core/links.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "story/common/due_pop_ups.h"
#include "story/home/stress_check_recovery_text.h"

namespace orchard {
namespace {

// Lines follow the order of the codes given: "C" and "A" produce the line for C first. A repeated
// code repeats its line.
std::string IncentiveText(const std::vector<std::string>& codes) {
  constexpr std::pair<std::string_view, std::string_view> kLines[]{{"A", "\nA：ストレス要因をチェック"},
                                                                   {"B", "\nB：ストレス反応をチェック"},
                                                                   {"C", "\nC：周囲のサポート状況をチェック"},
                                                                   {"all", "\n全てチェック"}};
  std::string text = "次のストレスチェックを行うと、ハートを獲得することができます\n";
  for (const std::string& code : codes) {
    // Each line names its category; a code that names none is left out.
    for (const auto& [known, line] : kLines) {
      if (code == known) text += line;
    }
  }
  return text;
}

}  // namespace

Routine<> MyPageManager::ShowPopUps() {
  // Reads and clears the flag in one step, before the wait, so a return to this screen doesn't
  // repeat the greeting.
  if (std::exchange(QARVMainSystem::isEndPOPShow, false)) {
    const SystemLanguage& ending = Etc().theStoryGreetedTheEnding;
    co_await MyDialog::shared->ShowDialogCLOSE(TextOf(ending), TitleOf(ending), MyDialog::POPSIZE::M);
  }
  co_await ShowDueTip();
  ShowDueIncentive();
  if (std::exchange(QARVMainSystem::isReviewDisplay, false)) co_await AskForReview();
}

void MyPageManager::ShowDueIncentive() {
  const auto& finish = QARVMainSystem::scenarioFinish;
  // Cleared before the checks below, so a request without a finished scenario or without codes is
  // used up as well.
  const bool due = std::exchange(QARVMainSystem::isShowInsentiveAvailable, false);
  if (!due || !finish || finish->insentiveAvailableChecks.empty()) return;
  StressCheckRecoveryText::title = "ハートを獲得";
  // The words are set before the pop-up becomes active, so that it doesn't open with those of an
  // earlier offer.
  StressCheckRecoveryText::main = IncentiveText(finish->insentiveAvailableChecks);
  StressCheckRecoveryPOP->SetActive(true);
}

Routine<> MyPageManager::AskForReview() {
  constexpr auto kSmall = MyDialog::POPSIZE::SS;
  co_await Until([this] { return !StressCheckRecoveryPOP->IsActiveSelf(); });
  // The second question follows only on a yes to the first. A no to either one puts the review
  // off.
  if (co_await MyDialog::shared->ShowDialogSURENO("Are you enjoying “Orchard Letters”? ", "", kSmall) &&
      co_await MyDialog::shared->ShowDialogYESNO("アプリの感想を教えてくれますか？", "", kSmall)) {
    QARVMainSystem::ReviewStoreOpen();
  } else {
    PutReviewOff();
  }
}

}  // namespace orchard
