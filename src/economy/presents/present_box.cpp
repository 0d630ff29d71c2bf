/*
 * Builds the present box and wires its parts to a MailManager, which then does the work.
 * AddPresentBox puts the manager on the button's screen and fills in its handles and its two
 * callbacks, one to make a row and one to mark a tab. The opening button needs no link to the
 * manager, because OpenPresentBox looks the component up when it is tapped.
 */
#include "economy/presents/present_box.h"

#include "common/look/item_art.h"
#include "common/look/pop_ups.h"
#include "economy/presents/mail_manager.h"
#include "engine/scene/screens.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

using namespace kit;

constexpr Caption kPresentBox{"プレゼントボックス", "Present box", "Geschenkbox", "Boîte à cadeaux"};
// This and the next are captions; the statuses of the same names belong to MailManager.
constexpr Caption kWaiting{"未受け取り", "Waiting", "Wartend", "En attente"};
constexpr Caption kReceived{"受け取り済み", "Received", "Erhalten", "Reçus"};
constexpr Caption kReceive{"受け取る", "Receive", "Abholen", "Recevoir"};
constexpr Caption kReceiveAll{"すべて受け取る", "Receive all", "Alle abholen", "Tout recevoir"};
constexpr std::string_view kGiftIcon = "redeem";

MailItemScript& AddRow(Object& content, bool received) {
  Object& card = Card(content, "Present", at::Top(0, 160));
  auto& row = card.Add<MailItemScript>();
  // Room kept for what stands at the right edge: the button takes 12 + 164 = 176 and the check
  // mark 24 + 44 = 68, so the text ends 8 or 12 before them.
  const float right = received ? 80 : 184;
  row.itemIcon = Medallion(card, "Icon", at::MiddleLeft(12, 104, 104));
  row.DescriptionText = Label(card, "Description", "", at::Fill(128, 8, right, 44), kBody.Sized(24));
  row.titleText = Label(card, "Date", "", at::Bottom(12, 32, 128, right), kNote.Sized(20));
  if (received) {
    Icon(card, "Done", "check_circle", at::MiddleRight(24, 44, 44), kLeaf);
  } else {
    // Built without an action, which MailManager::AddPresent connects. A received row leaves the
    // handle unset, and AddPresent returns before it would use it.
    row.recieveButton = SecondaryButton(card, "Receive", kReceive, {}, at::MiddleRight(12, 164, kTouch));
  }
  return row;
}

// Tab 0 is the waiting one with status 1, and tab 1 the received one with status 0, so 1 - x
// converts in both directions. A change to the tab order or to the status values breaks both
// lambdas.
void AddTabs(Object& body, MailManager& mail) {
  // The tabs stand in the opposite order of the statuses.
  TabManager& tabs = Tabs(
      body, "Tabs", {{"Waiting", kWaiting}, {"Received", kReceived}}, [&mail](int tab) { mail.ChangeStatus(1 - tab); },
      at::Top(8, kTouch, kMargin));
  mail.markTab = [&tabs](int status) { tabs.ChangeTab(1 - status); };
  // The first tab is the waiting one, so its icon serves as the badge inside the box.
  mail.popupSurprisedmark = tabs.tabList.front().Icon;
}

}  // namespace

void AddPresentBox(Object& button) {
  const BuildScope building;
  Object& screen = *screens::Of(button);
  auto& mail = screen.Add<MailManager>();
  mail.surprisedmark = Badge(button, "PresentBadge");
  mail.addRow = AddRow;

  const auto box = KeptPopUp(screen, "PresentBox", kPresentBox, {672, 1000});
  mail.mailCanvas = box.root;
  AddTabs(box, mail);
  mail.mailScrollRect = List(box, "List", at::Fill(0, 104, 0, 0), {.padding = {28, kGap, 28, kGap}, .empty = {}});
  mail.noUnreceivedText = Label(box, "NothingWaits", "", at::Centre(0, -120, 520, 80), kNote.Centred());
  // Hangs on the label's own object, so the emblem appears and disappears together with the text.
  EmblemMedallion(mail.noUnreceivedText->Owner(), {kGiftIcon, kBlossom}, at::TopCentre(-144, 128, 128));
  mail.receiveAll = PrimaryButton(box.footer, "ReceiveAll", kReceiveAll, [&mail] { mail.ReceiveAll(); });
  // Shares the footer with the receive-all button; SetMail shows one of the two, depending on the
  // tab.
  mail.historyText = Label(box.footer, "History", "", kButtonSize, kNote.Centred());
}

Object& AddPresentButton(Object& parent, const Placement& place) {
  Object& button = IconButton(parent, "Presents", kGiftIcon, OpenPresentBox, place, {.color = kBlossom}).Owner();
  AddPresentBox(button);
  return button;
}

// Needs a MailManager in the scene, so AddPresentBox must have run before. ShowMail starts on the
// waiting tab.
void OpenPresentBox() { Handle<MailManager>(FindComponent<MailManager>())->ShowMail(); }

}  // namespace orchard
