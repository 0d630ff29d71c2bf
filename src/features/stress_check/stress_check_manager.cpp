/*
 * Runs the opening screen of the stress check along two paths. Choosing a category enables the
 * start button, and starting asks for consent until it has been given, posts the category and
 * loads the main scene. The history path posts for the stored results and fills the tabs, memo and
 * comments from checkGet. Both paths are coroutines that hold an InputPause while they wait for
 * the server.
 */
#include "features/stress_check/stress_check_manager.h"

#include "core/dialog/my_dialog.h"
#include "core/input_pause.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/written_forms.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "ui/utilities/visibility.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

constexpr const char* kConsent =
    "1. 運営者は、登録ユーザーの個人情報を別に定めるプライバシーポリシー（メニューから閲覧できます）に従って取り扱い、"
    "ユーザーはこれに同意します。運営者はポリシーを変更でき、本アプリを利用したユーザーは最新の内容を読み、同意したもの"
    "とみなされます。\n"
    "2. "
    "運営者は、取得した個人情報を監修会社および医師・カウンセラー等の専門機関に提供でき（監修会社から専門機関への提供を"
    "含みます）、"
    "ユーザーは異議を唱えません。なお、本チェックは医学的な助言ではありません。\n"
    "3. 運営者は、提供された情報を個人を特定できない統計として利用・公開・提供でき、ユーザーは異議を唱えません。";
constexpr const char* kNoHistory =
    "ストレスチェックの結果は、最大３回分記録されます。\n"
    "結果と合せてメモを登録することができるので、感じたことやその時の状況などを記入して、ストレス状況の改善に役立ててく"
    "ださい。";

// "3 / 7" of "2019-03-07 23:10:05", as the server wrote it; empty for anything else.
std::string MonthAndDay(const std::string& date) {
  const auto parts = Split(Split(date, ' ').front(), '-');
  if (parts.size() != 3) return "";
  const auto month = ParseInt(parts[1]);
  const auto day = ParseInt(parts[2]);
  return month && day ? ShownMonthAndDay(*month, *day) : "";
}

}  // namespace

void StressCheckManager::SetCategory(int no) {
  // The number indexes the names and the images alike, so both follow the order A, B, C, all: 3
  // selects "all".
  if (no >= 0 && no < std::ssize(kCategories)) selectCategory = kCategories[no];
  ShowOnly(buttonImages, no);
  startButton->interactable = true;
}

void StressCheckManager::NoImplement() {
  isNoImplement = !isNoImplement;
  const auto count = checkIncentive.value_or(CheckIncentive()).playCount.value_or(CheckIncentivePlayCount());
  int no = 0;
  // This order has to match categoryButtons. While hiding, a category with 2 plays disappears and
  // one with 0 stays; the next call shows all four again. Missing incentive data counts as no
  // plays.
  for (const int plays : {count.A, count.B, count.C, count.all}) {
    categoryButtons[no++]->Owner().SetActive(!isNoImplement || plays <= 0);
  }
}

Routine<> StressCheckManager::Begin() {
  if (prefs::GetInt(keys::kMentalPrivacyPolicy) == 0) {
    const bool agreed = co_await MyDialog::shared->ShowDialogYESNO(kConsent, "個人情報の取扱い", MyDialog::POPSIZE::LL);
    if (!agreed) co_return;
    // Stored before the request, so a failed start does not ask again, while a refusal leaves the
    // preference at 0 and the question returns.
    prefs::SetInt(keys::kMentalPrivacyPolicy, 1);
    prefs::Save();
  }
  const InputPause pause;
  const Form form{{"category", selectCategory}};
  const auto begun = co_await MyWebRequest::Post("user/check/start", YESNO, form.WithLang());
  if (begun.answered) changeSceneAsync->LoadSceneAsync("StressCheckMain");
}

Routine<> StressCheckManager::OpenHistory() {
  const InputPause pause;
  const auto fetched = co_await MyWebRequest::Post("user/check/get", YESNO);
  // The results are read from checkGet, not from the returned value, so both must be there before
  // SetHistory dereferences it.
  if (!fetched.answered || !checkGet) co_return;
  if (checkGet->history.empty()) {
    // The pause above is still in force here and would otherwise cover the dialog too.
    const InputResume resume;
    co_await MyDialog::shared->ShowDialogCLOSE(kNoHistory);
    co_return;
  }
  historyPOP->SetActive(true);
  SetHistory(0);
}

void StressCheckManager::SetHistory(int no) {
  const auto& history = checkGet->history;
  for (int i = 0; i < std::ssize(TabBUttons); ++i) {
    // With two results, tabs 0 and 1 are enabled and dated, and a third is disabled with an empty
    // date.
    const bool exists = i < std::ssize(history);
    TabBUttons[i]->interactable = exists;
    TabOnImages[i]->SetActive(exists && i == no);
    historyDateTexts[i]->text = exists ? MonthAndDay(history[i].date) : "";
  }
  if (no >= std::ssize(history)) return;
  id = history[no].id;
  inputField->SetValue(history[no].memo);
  SetMemoText(*inputField);
  historyText->text = CommentsOf(history[no]);
  scrollRect->SetVerticalPosition(1);
}

}  // namespace orchard
