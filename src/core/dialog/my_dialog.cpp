/*
 * Runs the game's dialogs as routines, while a derived class draws the panels. A decision form
 * waits until no other form is up, opens its panel, waits for one of the Decide methods to set
 * `decide`, and fades out. The advert panel takes a turn in the same way but ends by time. The
 * wait notice has a flag of its own, so it can be up together with a form.
 */
#include "core/dialog/my_dialog.h"

namespace orchard {
namespace {

constexpr float kAdvertNoticeSeconds = 3;

// S, M and L all take the normal panel.
template <typename Panel>
Panel BySize(MyDialog::POPSIZE popsize, Panel small, Panel normal, Panel large) {
  return popsize == MyDialog::POPSIZE::SS ? small : popsize == MyDialog::POPSIZE::LL ? large : normal;
}

}  // namespace

// Takes a form's panel down however its routine ends: the caller's screen may go while the panel is up.
class MyDialog::FormGuard {
 public:
  FormGuard(MyDialog& dialog, Panel panel) : dialog_(dialog), panel_(panel) {
    dialog.formUp_ = true;
    // A press left over from an earlier form would otherwise answer this one at once.
    dialog.decide = false;
  }
  FormGuard(const FormGuard&) = delete;
  ~FormGuard() {
    // The dialog itself may be gone before the routine that holds the guard.
    if (!dialog_) return;
    dialog_->Hide(panel_);
    dialog_->formUp_ = false;
  }

 private:
  Handle<MyDialog> dialog_;
  Panel panel_;
};

Routine<bool> MyDialog::Decision(Panel panel, Content content, std::function<void()> onYes) {
  // The guard comes after this wait, because it sets formUp_ itself and the wait would then never
  // end.
  co_await Until([this] { return !formUp_; });
  const FormGuard form(*this, panel);
  Open(panel, content);
  co_await Until([this] { return decide; });
  const bool answer = retFlag;
  if (answer && onYes) onYes();
  co_await FadeOut(panel);
  // The other button may have been pressed during the fade; the first press counts.
  co_return retFlag = answer;
}

Routine<> MyDialog::FadeOut(Panel panel) {
  BeginFadeOut(panel);
  co_await Until([this, panel] { return FadeEnded(panel); });
}

Routine<bool> MyDialog::ShowDialogYESNO(std::string text, std::string titleText, POPSIZE popsize, Lettering lettering) {
  return Decision(BySize(popsize, Panel::kYesNoSmall, Panel::kYesNo, Panel::kYesNoLarge),
                  {std::move(text), std::move(titleText), lettering});
}

Routine<bool> MyDialog::ShowDialogYESNO(std::string text, std::function<void()> onYes) {
  return Decision(Panel::kYesNo, {std::move(text), "", kDefaultLettering}, std::move(onYes));
}

// There is one panel for this form, so the size is ignored.
Routine<bool> MyDialog::ShowDialogSURENO(std::string text, std::string titleText, POPSIZE, Lettering lettering) {
  return Decision(Panel::kSureNo, {std::move(text), std::move(titleText), lettering});
}

Routine<bool> MyDialog::ShowDialogRETRY(std::string text, std::string titleText) {
  return Decision(Panel::kRetry, {std::move(text), std::move(titleText)});
}

// DecideOK leaves retFlag as it was, so the answer means nothing here and is dropped.
Routine<> MyDialog::ShowDialogOK(std::string text) { co_await Decision(Panel::kOk, {std::move(text)}); }

Routine<> MyDialog::ShowDialogCLOSE(std::string text, std::string titleText, POPSIZE popsize) {
  co_await Decision(BySize(popsize, Panel::kCloseSmall, Panel::kClose, Panel::kCloseLarge),
                    {std::move(text), std::move(titleText)});
}

Routine<> MyDialog::ShowDialogNOTIFY(std::string text) {
  noticeUp_ = true;
  Open(Panel::kNotify, {std::move(text)});
  // Ends when the fade-in is over, with the notice still up, or earlier if the notice is hidden
  // during the fade.
  co_await Until([this] { return !noticeUp_ || FadeEnded(Panel::kNotify); });
}

Routine<> MyDialog::HideDialogNOTIFY() {
  // Makes a call harmless when no notice is up, as NoticeGuard makes one without asking.
  if (!noticeUp_) co_return;
  BeginFadeOut(Panel::kNotify);
  co_await Until([this] { return !noticeUp_ || FadeEnded(Panel::kNotify); });
  Hide(Panel::kNotify);
  noticeUp_ = false;
}

Routine<> MyDialog::ShowInterstitial() {
  co_await Until([this] { return !formUp_; });
  const FormGuard form(*this, Panel::kAdvert);
  Open(Panel::kAdvert, {});
  co_await Until([this] { return FadeEnded(Panel::kAdvert); });
  // Counted from the end of the fade-in.
  co_await RealSeconds(kAdvertNoticeSeconds);
  co_await FadeOut(Panel::kAdvert);
}

void MyDialog::DecideYESNO(bool flag) {
  retFlag = flag;
  decide = true;
}

}  // namespace orchard
