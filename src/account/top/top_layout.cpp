/*
 * Builds the title screen and ties its take-over panel to the TopManager on the same screen. The
 * manager is added first, because the panel stores its parts in the manager's handles and the
 * buttons call its methods. START picks the next screen here, while a take-over runs in the
 * manager, which uses those handles without asking whether they are set.
 */
#include "account/top/top_layout.h"

#include "account/top/top_manager.h"
#include "account/transfer/transfer_captions.h"
#include "assets/flow/change_scene_async.h"
#include "common/openers/openers.h"
#include "core/qarv_main_system.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kTransfer{"引き継ぎ", "Transfer", "Übertragung", "Transfert"};
constexpr Caption kLanguage{"言語", "Language", "Sprache", "Langue"};
constexpr Caption kContact{"お問い合わせ", "Contact", "Kontakt", "Contact"};
constexpr Caption kTransferTitle{"データ引き継ぎ", "Device transfer", "Datenübertragung", "Transfert"};
// The button's verb. English has one word for it and for the link's noun in kTransfer, but the
// other three languages tell them apart.
constexpr Caption kTakeOver{"引き継ぐ", "Transfer", "Übertragen", "Transférer"};

void BuildTransferPanel(Object& screen, TopManager& top) {
  const auto box = kit::PopUp(
      screen, "TransferPanel", kTransferTitle,
      {.size = {656, 1000}, .hidden = true, .onClose = [&top] { top.DataTransferCanvas->SetActive(false); }});
  top.DataTransferCanvas = box.root;
  top.inputField_id = kit::Field(box, "Code", caption::transferCode, at::Top(24, kit::kTouch, 40));
  top.inputField_password = kit::Field(box, "Password", caption::password, at::Top(128, kit::kTouch, 40));
  top.inputField_password->content = InputField::Content::kPassword;

  Object& notice = kit::Shape(box, "Notice", at::Fill(40, 240, 40, 8), kit::kPetal.WithAlpha(0.6f)).Owner();
  kit::Icon(notice, "Icon", "info", at::TopLeft(24, 26, 36, 36), kit::kBlossom);
  top.notes = kit::Label(notice, "Notes", "", at::Top(20, 48, 72, 24), kit::kStrong.In(kit::kBlossom));
  top.ReadText = kit::Label(notice, "Read", "", at::Fill(28, 80, 28, 16), kit::kBody.Sized(24).Top());
  // The panel stays open while the request runs. TransferRoutine hides it once the account has
  // moved or the server asks for a wait, so after a plain refusal the typed code and password are
  // still there to correct.
  kit::PrimaryButton(box.footer, "TakeOver", kTakeOver, [&top] { top.DecideTransfer(); });
}

void SmallButton(Object& row, std::string name, std::string_view icon, const Caption& words, kit::Action action) {
  Button& button = kit::SecondaryButton(row, std::move(name), words, std::move(action), at::Size(216, kit::kTouch));
  Text& label = kit::LabelOf(button);
  label.fontSize = 22;
  // The icon covers 14 to 46 from the top and the words the lowest 42, so they stay apart only
  // while kTouch is at least 88.
  label.Owner().Place(at::Bottom(8, 34, 16));
  kit::Icon(button.Owner(), "Icon", icon, at::TopCentre(14, 32, 32), kit::kBlossom);
}

}  // namespace

void BuildTop(Object& screen) {
  auto& top = screen.Add<TopManager>();
  kit::Backdrop(screen, "backdrop/title");
  kit::Picture(screen, "Logo", "ui/logo", at::TopCentre(112, 620, 360));

  // Without an account there is nothing to start, so it goes back to the first start.
  const auto begin = [&screen] {
    // The token is read at the tap, not when the screen is built, so a change made while the title
    // is open counts.
    go::To(screen, QARVMainSystem::userToken.empty() ? "LanguageSelect" : "DownloadAssets")();
  };
  Button& start = kit::PrimaryButton(screen, "Start", "START", begin, at::BottomCentre(176, 464, 112));
  kit::LabelOf(start).font = Font::kSerif;
  kit::LabelOf(start).fontSize = 46;
  for (const Placement& side : {at::MiddleLeft(48, 36, 36), at::MiddleRight(48, 36, 36)}) {
    kit::Icon(start.Owner(), "Flower", "favorite", side, kit::kPetal);
  }
  start.Select();

  Object& row = kit::Row(screen, "Links", at::Bottom(60, kit::kTouch), 12);
  SmallButton(row, "Transfer", "phonelink_setup", kTransfer, [&top] { top.ShowTransferCanvas(); });
  SmallButton(row, "Language", "language", kLanguage, go::Visit(screen, "LanguageSelect"));
  SmallButton(row, "Contact", "mail", kContact, TopManager::ContactButton);
  kit::Outlined(kit::Label(screen, "Version", std::string("Ver. ") + QARVMainSystem::appVersion, at::Bottom(12, 36),
                           kit::kNote.Sized(20).Centred()),
                kWhite);
  // A hook that WireHooks sets at launch, which must have run before this screen is built.
  openers::noticeButton(screen, at::TopRight(24, 16, 96, 96));
  BuildTransferPanel(screen, top);
}

}  // namespace orchard
