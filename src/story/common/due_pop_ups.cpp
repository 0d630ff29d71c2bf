#include "story/common/due_pop_ups.h"

#include "common/openers/openers.h"
#include "core/counters.h"
#include "core/dialog/my_dialog.h"
#include "core/qarv_main_system.h"
#include "engine/storage/preferences.h"

namespace orchard {

Routine<> ShowDueTip() {
  const auto& finish = QARVMainSystem::scenarioFinish;
  // The flag may be older than the answer that is held now.
  if (!std::exchange(QARVMainSystem::isShowMentalTips, false) || !finish || !finish->tips) co_return;
  co_await MyDialog::shared->ShowDialogCLOSE(finish->tips->content, "", MyDialog::POPSIZE::LL);
}

Handle<Object> OpenDueGain() {
  // The flag outlives a gain that was not told on the way to the endings; the values are the last scenario's.
  const bool gained = QARVMainSystem::nowAffection != QARVMainSystem::beforeAffection;
  if (!std::exchange(QARVMainSystem::isShowAffectionPOP, false) || !gained) return {};
  return openers::gainPopUp();
}

void PutReviewOff() { QARVMainSystem::UpdateReviewRecoveryTime(QARVMainSystem::kDaysBetweenReviews, true); }

bool IsFirstTime(const char* key) {
  if (prefs::GetInt(key) != 0) return false;
  prefs::SetInt(key, 1);
  prefs::Save();
  return true;
}

}  // namespace orchard
