/*
 * Shows the comments of the check just finished, then runs its notices one after the other: the
 * disclaimer on the first visit, and the hearts if there were any.
 */
#include "features/stress_check/stress_check_result.h"

#include "core/dialog/my_dialog.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "engine/storage/preferences.h"

namespace orchard {
namespace {

constexpr const char* kDisclaimer =
    "・当アプリのストレスチェックを実施したことで、法令で定められているストレスチェックを行ったことにはなりません。\n"
    "・当ストレスチェックは診断ではございません。お客様の判断で必要に応じて専門の医療機関を受診ください。";

}  // namespace

void StressCheckResult::OnStart() {
  const auto& finish = QARVMainSystem::checkFinish;
  if (!finish) return;
  id = finish->id;
  resultText->text = CommentsOf(*finish);
  Start(ShowNotices(finish->addPoint.value_or(0)));
}

Routine<> StressCheckResult::ShowNotices(int hearts) {
  if (prefs::GetInt(keys::kMentalAlert) == 0) {
    // Saved before the dialog opens, so the disclaimer does not return even if the application
    // ends while it is up.
    prefs::SetInt(keys::kMentalAlert, 1);
    prefs::Save();
    co_await MyDialog::shared->ShowDialogCLOSE(kDisclaimer);
  }
  if (hearts == 0) co_return;
  const std::string earned = "ストレスチェックの実施によりハートを" + std::to_string(hearts) + "個獲得しました";
  co_await MyDialog::shared->ShowDialogCLOSE(earned, "", MyDialog::POPSIZE::SS);
}

}  // namespace orchard
