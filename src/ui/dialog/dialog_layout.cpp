/*
 * Builds the panels of the dialog once, hidden, and afterwards only fills, shows and fades them.
 * CreateDialog puts the component on a persistent canvas and calls Build, which records the parts
 * of each panel in a map; opening, fading and hiding look them up there. The buttons report their
 * choice through the Decide methods inherited from MyDialog.
 */
#include "ui/dialog/dialog_layout.h"

#include <algorithm>
#include <map>

#include "core/translation.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kSure{"もちろん", "Sure", "Gern", "Bien sûr"};
constexpr Caption kTryAgain{"もう一度", "Try again", "Noch einmal", "Réessayer"};
constexpr Caption kToTitle{"タイトルへ", "To the title", "Zum Titelbildschirm", "Vers l’écran titre"};
constexpr Caption kAdvertFollows{"このあと短い広告が流れます。", "A short advert follows.",
                                 "Es folgt eine kurze Werbung.", "Une courte publicité va suivre."};

constexpr Vec2 kSmall{624, 480};
constexpr Vec2 kNormal{640, 540};
constexpr Vec2 kLarge{656, 960};
constexpr Vec2 kNotice{600, 340};
constexpr int kFadeFrames = 8;
constexpr float kTextMargin = 40;

class DialogPanels : public MyDialog {
 public:
  void Build() {
    AddChoices(Add(Panel::kYesNo, "YesNo", kNormal), caption::yes);
    AddChoices(Add(Panel::kYesNoSmall, "YesNoSmall", kSmall), caption::yes);
    AddChoices(Add(Panel::kYesNoLarge, "YesNoLarge", kLarge), caption::yes);
    AddChoices(Add(Panel::kSureNo, "SureNo", kSmall), kSure);
    // The refusal here is the way to the title, so that button calls DecideYESNO(false).
    AddChoices(Add(Panel::kRetry, "TryAgain", kNormal), kTryAgain, kToTitle);
    kit::PrimaryButton(Add(Panel::kOk, "Message", kSmall), "OK", caption::ok, [this] { DecideOK(); });
    AddClose(Add(Panel::kClose, "Notice", kNormal));
    AddClose(Add(Panel::kCloseSmall, "NoticeSmall", kSmall));
    AddClose(Add(Panel::kCloseLarge, "NoticeLarge", kLarge));
    Add(Panel::kNotify, "Wait", kNotice, "hourglass_top");
    Add(Panel::kAdvert, "AdvertNotice", kNotice, "ondemand_video");
  }

 private:
  struct DialogClass {
    Handle<AlphaMotion> fade;
    Handle<Text> text;
    Handle<Text> titleText;
    // Stands in for a missing title.
    Handle<Object> emblem;
    Handle<Object> card;
    Vec2 size;
  };

  // Returns the row for the panel's buttons.
  Object& Add(Panel panel, std::string name, Vec2 size, std::string_view icon = "drafts") {
    // Panels of size kNotice have no buttons and so no footer; Build ignores the row returned for
    // them.
    const auto frame =
        kit::PopUpFrame(Owner(), std::move(name), "", {.size = size, .hidden = true, .footer = size != kNotice});
    Text& text = size == kLarge ? kit::ScrollText(frame, "Text", "", at::Fill(8, 0, 8, 0))
                                : kit::Label(frame, "Text", "", at::Fill(), kit::kBody.Centred());
    Text& emblem = kit::Icon(frame.panel, "Emblem", icon, at::TopCentre(36, 52, 52), kit::kBlossom);
    panels_[panel] = {
        kit::Fading(frame.root, kFadeFrames).motion, text, frame.title, emblem.Owner(), frame.panel, size};
    return frame.footer;
  }

  void AddChoices(Object& row, const Caption& consent, const Caption& refusal = caption::no) {
    kit::SecondaryButton(row, "No", refusal, [this] { DecideYESNO(false); }, kit::kButtonSize,
                         {.sound = kit::Sound::kCancel});
    kit::PrimaryButton(row, "Yes", consent, [this] { DecideYESNO(true); });
  }

  void AddClose(Object& row) {
    kit::SecondaryButton(row, "Close", caption::close, [this] { DecideCLOSE(); }, kit::kButtonSize,
                         {.sound = kit::Sound::kCancel});
  }

  kit::FadingPanel& FadingOf(Panel panel) const { return *panels_.at(panel).fade->Owner().Get<kit::FadingPanel>(); }

  // A translation may be longer than the Japanese: the panel grows until the text fits.
  static void MakeRoomForText(const DialogClass& parts) {
    // Starting from the built size keeps the growth for an earlier, longer text from adding up.
    parts.card->size = parts.size;
    Object& label = parts.text->Owner().Place(at::Fill(kTextMargin, 8, kTextMargin, 8));
    // If the label is 300 high and the text needs 340, the card grows by 40 plus kGap; a text that
    // fits with kGap to spare adds nothing.
    parts.card->size.y += std::max(parts.text->PreferredHeight() + kit::kGap - label.ActualSize().y, 0.0f);
  }

  void Open(Panel panel, const Content& content) override {
    const DialogClass& parts = panels_.at(panel);
    // The advert panel shows its fixed notice and ignores content.text.
    parts.text->text = panel == Panel::kAdvert ? kAdvertFollows.Now() : Translated(content.text);
    parts.titleText->text = Translated(content.title);
    parts.emblem->SetActive(content.title.empty());
    // Sizes and spacing must be set before MakeRoomForText, which measures the text with them.
    if (const auto& lettering = content.lettering) {
      parts.text->fontSize = static_cast<float>(lettering->fontSize);
      parts.text->lineSpacing = lettering->lineSpacing;
      parts.titleText->fontSize = static_cast<float>(lettering->titleFontSize);
      parts.titleText->lineSpacing = lettering->titleLineSpacing;
    }
    // Large panels scroll instead of growing.
    if (parts.size != kLarge) MakeRoomForText(parts);
    // The panels share one parent, so the one opened last has to be moved over the others.
    parts.fade->Owner().BringToFront();
    FadingOf(panel).Show();
    // A scrolling panel is reused, and would otherwise open where the last text was left.
    if (auto* view = parts.text->Owner().GetAbove<ScrollView>()) view->SetVerticalPosition(1);
  }

  void BeginFadeOut(Panel panel) override { FadingOf(panel).Hide(); }
  bool FadeEnded(Panel panel) const override {
    const AlphaMotion& fade = *panels_.at(panel).fade;
    // A fade that is not running counts as ended, so that waiting for one that never started or
    // was stopped does not go on for ever.
    return fade.GetAnimationEnd() || !fade.IsRunning();
  }
  void Hide(Panel panel) override { FadingOf(panel).Owner().SetActive(false); }

  // Filled by Build alone; at() throws for a panel that was not added there.
  std::map<Panel, DialogClass> panels_;
};

}  // namespace

MyDialog& CreateDialog() {
  const BuildScope building;
  Object& root = CreatePersistent("Dialog");
  root.Add<Canvas>().sortOrder = kit::kDialogOrder;
  auto& dialog = root.Add<DialogPanels>();
  dialog.Build();
  return dialog;
}

}  // namespace orchard
