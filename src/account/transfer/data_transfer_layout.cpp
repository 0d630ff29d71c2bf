/*
 * Builds the screen that prepares a transfer: a page with one entry button, and three hidden
 * panels to set a password, to enter it again and to show the code. Each builder stores its parts
 * in the DataTransferManager, and the buttons do no more than call that manager. The labels built
 * with empty text get their words from it too: OnCreate fills transferTexts by index, and
 * ShowCreatedCode fills the code and the password. So an index used here must match the order of
 * the texts there.
 */
#include "account/transfer/data_transfer_layout.h"

#include "account/transfer/data_transfer_manager.h"
#include "account/transfer/transfer_captions.h"
#include "ui/kit/letter_card.h"

namespace orchard {
namespace {

constexpr Caption kCreate{"コードを発行する", "Create the code", "Code erstellen", "Créer le code"};
constexpr Caption kShow{"コードを確認する", "Show the code", "Code anzeigen", "Afficher le code"};
constexpr Caption kYourCode{"引き継ぎの準備完了", "Ready to transfer", "Bereit zur Übertragung",
                            "Prêt pour le transfert"};
constexpr Caption kCopy{"コピー", "Copy", "Kopieren", "Copier"};

constexpr float kSide = 40;

InputField& PasswordField(Object& parent, std::string name, float top) {
  InputField& field = kit::Field(parent, std::move(name), caption::password, at::Top(top, kit::kTouch, kSide));
  field.content = InputField::Content::kPassword;
  return field;
}

// A letter on its way from one phone to another.
void BuildIllustration(Object& card) {
  Object& scene = card.AddChild("Illustration", at::TopCentre(48, 480, 128));
  kit::Seal(scene, "smartphone", at::MiddleLeft(0, 128, 128), kit::kInk);
  kit::Seal(scene, "smartphone", at::MiddleRight(0, 128, 128));
  kit::Icon(scene, "Letter", "forward_to_inbox", at::Size(64, 64), kit::kGold);
  // The phones leave the middle free from -112 to 112, and the letter covers -32 to 32. The dots
  // are 10 wide, so those at 60 and 88 cover 55 to 65 and 83 to 93, clear of both.
  for (const float x : {-88, -60, 60, 88}) {
    kit::Shape(scene, "Dot", at::Centre(x, 0, 10, 10), kit::kGold, {.radius = kit::kRound});
  }
}

void BuildPage(Object& page, DataTransferManager& transfer) {
  Object& card = kit::LetterCard(page, "Letter", at::Fill(kit::kMargin, 56, kit::kMargin, 56));
  BuildIllustration(card);
  transfer.transferTexts[0] = kit::Label(card, "Lead", "", at::Top(200, 120, kSide), kit::kTitle.Sized(30));
  kit::Ornament(card, at::TopCentre(332, 240, 16));
  // It ends 168 above the card's bottom. The button below reaches up to 44 + 96 = 140, which
  // leaves a gap of 28, so a taller button needs a larger margin here.
  Object& notice = kit::Shape(card, "Notice", at::Fill(kSide, 376, kSide, 168), kit::kPetal.WithAlpha(0.6f)).Owner();
  transfer.transferTexts[1] = kit::Label(notice, "Notes", "", at::Fill(28, 16, 28, 16), kit::kBody.Sized(24));

  // Both buttons share one place, since ChecktransferCode shows just one of them: the first until
  // a password is stored, the second from then on.
  constexpr Placement kPlace = at::BottomCentre(44, 464, 96);
  transfer.CreateCodeButton =
      kit::PrimaryButton(card, "CreateCode", kCreate, [&transfer] { transfer.ShowCreateCodeCanvas(); }, kPlace).Owner();
  transfer.ConfirmCodeButton =
      kit::PrimaryButton(card, "ConfirmCode", kShow, [&transfer] { transfer.ShowConfirmCodeCanvas(); }, kPlace).Owner();
}

// The link is the manager's own handle, passed by reference. The close action keeps that reference
// and reads the handle only when the panel closes, so it may be built before the handle is set,
// but the manager has to live as long as the panel.
kit::PopUpParts Panel(Object& screen, std::string name, const Caption& title, float height, Handle<Object>& link) {
  const auto box = kit::PopUp(screen, std::move(name), title,
                              {.size = {640, height}, .hidden = true, .onClose = [&link] { link->SetActive(false); }});
  link = box.root;
  return box;
}

void BuildCreatePanel(Object& screen, DataTransferManager& transfer) {
  const auto box = Panel(screen, "CreatePanel", kCreate, 720, transfer.CreateCodeCanvas);
  transfer.transferTexts[4] = kit::Label(box, "Prompt", "", at::Top(16, 96, kSide));
  transfer.CreateCodeInputField = PasswordField(box, "Password", 120);
  transfer.transferTexts[5] = kit::Label(box, "RetypePrompt", "", at::Top(228, 52, kSide));
  // The rule below starts at 388, so a field may be at most 100 high before it runs into it. The
  // confirm panel has the same limit, with its field at 88 and its rule at 188.
  transfer.CreateCodeInputFieldRetype = PasswordField(box, "Retype", 288);
  transfer.transferTexts[6] = kit::Label(box, "Rule", "", at::Top(388, 68, kSide), kit::kNote);
  kit::PrimaryButton(box.footer, "Decide", caption::confirm, [&transfer] { transfer.DecideCreateCode(); });
}

void BuildConfirmPanel(Object& screen, DataTransferManager& transfer) {
  const auto box = Panel(screen, "ConfirmPanel", kShow, 570, transfer.ConfirmCodeCanvas);
  transfer.transferTexts[2] = kit::Label(box, "Prompt", "", at::Top(20, 56, kSide));
  transfer.ConfirmCodeInputField = PasswordField(box, "Password", 88);
  transfer.transferTexts[3] = kit::Label(box, "Rule", "", at::Top(188, 116, kSide), kit::kNote);
  kit::PrimaryButton(box.footer, "Decide", caption::confirm, [&transfer] { transfer.DecideConfirmCode(); });
}

Text& Secret(Object& parent, std::string name, const Caption& words, float top) {
  // The name is still needed whole here, so it is moved only into the last label.
  Object& slip = kit::Shape(parent, name + "Slip", at::Top(top, 128, kSide), kit::kPetal.WithAlpha(0.6f)).Owner();
  kit::Label(slip, "Caption", words, at::Top(12, 36), kit::kNote.Centred());
  return kit::Label(slip, std::move(name), "", at::Bottom(12, 64, kit::kGap), kit::kStrong.Sized(40).Centred());
}

void BuildCodePanel(Object& screen, DataTransferManager& transfer) {
  // This one does not use Panel, whose close action merely hides. Its Close button calls
  // HideCreatedCode, which also brings the page's entry button up to date after a first password.
  const auto box = kit::PopUp(screen, "CodePanel", kYourCode, {.size = {640, 680}, .hidden = true});
  transfer.CreatedCodeCanvas = box.root;
  transfer.CreatedCodeText = Secret(box, "Code", caption::transferCode, 24);
  // The first slip covers 24 to 152 and this one 168 to 296, so the advice at 308 just clears it.
  // A taller slip moves everything below.
  transfer.CreatedCodePassWord = Secret(box, "Password", caption::password, 168);
  transfer.transferTexts[7] = kit::Label(box, "Advice", "", at::Top(308, 108, kSide), kit::kNote.Centred());
  kit::SecondaryButton(box.footer, "Close", caption::close, [&transfer] { transfer.HideCreatedCode(); },
                       kit::kButtonSize, {.sound = kit::Sound::kCancel});
  kit::PrimaryButton(box.footer, "Copy", kCopy, [&transfer] { transfer.CodeCopyClipboard(); }, kit::kButtonSize,
                     {.icon = "content_copy"});
}

}  // namespace

void BuildDateTransfer(Object& screen) {
  auto& transfer = screen.Add<DataTransferManager>();
  BuildPage(kit::Page(screen, "backdrop/station"), transfer);
  BuildCreatePanel(screen, transfer);
  BuildConfirmPanel(screen, transfer);
  BuildCodePanel(screen, transfer);
}

}  // namespace orchard
