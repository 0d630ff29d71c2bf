/*
 * Fills the three drop-downs, keeps the days in step with the year and month, and sends the chosen
 * date to the server. Real values begin at index 1, which every reading of an index allows for.
 * Once saved, the user's status is requested and the game goes on to "Story" by way of "Stopover".
 */
#include "features/birthday/birthday_menu.h"

#include "assets/flow/stopover.h"
#include "core/dialog/my_dialog.h"
#include "core/input_pause.h"
#include "core/my_web_request.h"
#include "core/translation.h"
#include "engine/base/clock.h"

namespace orchard {
namespace {

constexpr int kFirstYear = 1920;
constexpr const char* kNotice =
    "この画面で誕生日を登録してください。\n"
    "登録した誕生日にアプリを起動すると、キャラクターからのお祝いボイスを聴くことができます。\n"
    "一度登録した誕生日は変更することができませんので、ご注意ください。";

void Offer(DropDown& choice, const std::string& unit, int first, int last) {
  // With `last` below `first` the label is the sole option, which is how the days stay closed
  // until the month is known.
  choice.options = {Translated(unit)};
  for (int value = first; value <= last; ++value) choice.options.push_back(Translated(std::to_string(value) + unit));
  choice.SetIndex(0);
}

}  // namespace

void BirthdayMenu::OnStart() {
  DropDownInit();
  Start(MyDialog::shared->ShowDialogCLOSE(kNotice, "", MyDialog::POPSIZE::SS));
}

void BirthdayMenu::DropDownInit() {
  // The list ends with last year: in 2025 it runs from 1920 to 2024.
  Offer(*dropDownYear, "年", kFirstYear, clock::LocalNow().Year() - 1);
  Offer(*dropDownMonth, "月", 1, 12);
  // Comes last because it reads the indices that the two calls above have just reset.
  DropDownDayUpdate();
}

void BirthdayMenu::DropDownDayUpdate() {
  const bool monthKnown = dropDownYear->Index() > 0 && dropDownMonth->Index() > 0;
  // February offers 29 days for 2024 and 28 for 2023, so an impossible date cannot be put
  // together.
  Offer(*dropDownDay, "日", 1, monthKnown ? DaysInMonth(Year(), dropDownMonth->Index()) : 0);
}

void BirthdayMenu::Regist() {
  // An unchosen year would count as 1919, so no date is built before all three are set.
  if (IsComplete()) Start(RegistRoutine());
}

bool BirthdayMenu::IsComplete() const {
  return dropDownYear->Index() > 0 && dropDownMonth->Index() > 0 && dropDownDay->Index() > 0;
}

// Index 1 is 1920 and index 81 is 2000.
int BirthdayMenu::Year() const { return kFirstYear + dropDownYear->Index() - 1; }

Routine<> BirthdayMenu::RegistRoutine() {
  // Lives in the routine's frame, so it ends with the routine on every way out, the early returns
  // included.
  const InputPause pause;
  const DateTime birthday(Year(), dropDownMonth->Index(), dropDownDay->Index());
  const Form form{{"birthday", birthday.Format("yyyy-MM-dd")}, {"lang", "ja"}};
  // Without an answer the player stays on this screen with the choices kept.
  if (!(co_await MyWebRequest::Post("user/birthday/save", YESNO, form)).answered) co_return;
  if (!(co_await MyWebRequest::Post("user/status", YESNO)).answered) co_return;
  Stopover::nextScene = "Story";
  co_await screens::LoadAsync("Stopover");
}

}  // namespace orchard
