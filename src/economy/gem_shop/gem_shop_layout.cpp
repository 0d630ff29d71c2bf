/*
 * Builds the gem shop's pop-up and hands its parts to `PurchaseManager`, which fills them. The
 * layout leaves the headline, the held gems and the offers blank: the manager writes the texts and
 * calls `AddRow` back for each product on offer. The kind of shop travels through the static
 * `PurchaseManager::type`, which has to be set before the headline is built. With gems in hand,
 * the normal shop offers a ticket refill in place of the headline's gem icons.
 */
#include <algorithm>
#include <cmath>

#include "common/look/item_art.h"
#include "common/look/pop_ups.h"
#include "core/answer_queries.h"
#include "core/store/purchaser.h"
#include "core/system_text_manager.h"
#include "economy/gem_shop/non_consumable_restore.h"
#include "economy/gem_shop/purchase_manager.h"
#include "economy/refill/refill.h"
#include "ui/fitting/platform_difference.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

using namespace kit;
using RowLook = PurchaseManager::RowLook;

constexpr Caption kGemShop{"ダイヤショップ", "Gem shop", "Diamantenladen", "Boutique"};
constexpr Caption kSale{"セール", "Sale", "Aktion", "Promo"};
constexpr Caption kNoAdverts{"広告なし", "No adverts", "Werbefrei", "Sans publicité"};
constexpr Caption kRestore{"購入を復元", "Restore", "Wiederherstellen", "Restaurer"};
constexpr Caption kRefillTickets{"チケット回復", "Refill tickets", "Tickets auffüllen", "Plus de tickets"};
constexpr float kRefillWidth = 264;
constexpr Caption kClosed{"ただいま準備中です。\n時間をおいて、もう一度開いてください。",
                          "The gem shop is closed just now.\nPlease come back later.",
                          "Der Diamantenladen ist gerade geschlossen.\nBitte schau später wieder vorbei.",
                          "La boutique est fermée pour l’instant.\nRevenez un peu plus tard."};

// Builds the bare row; the manager then sets its title, price and picture and connects the
// purchase. An advert-free offer counts as tagged but not as a sale, so it gets the leaf colour
// and the secondary button.
PurchaseItem& AddRow(Object& content, const PurchaseManager::PurchaseItemData& item, RowLook look) {
  const bool tagged = look != RowLook::kOrdinary;
  const Color color = look == RowLook::kSale ? kBlossom : tagged ? kLeaf : kGold;
  Object& card = Card(content, item.itemID, at::Top(0, tagged ? 136 : 112));
  auto& row = card.Add<PurchaseItem>();
  row.iconImage = Medallion(card, "Icon", at::MiddleLeft(12, 96, 96), color);
  // The insets clear the neighbours: on the left 12 + 96 for the picture and 16 of air make 124,
  // on the right 12 + 176 for the button and 8 of air make 196. A tagged row starts its title
  // lower, under the tag.
  row.titleText = Label(card, "Title", "", at::Fill(124, tagged ? 48 : 4, 196, 4), kStrong);
  if (tagged) {
    Border(card, color.WithAlpha(0.6f));
    Tag(card, "Tag", look == RowLook::kSale ? kSale : kNoAdverts, at::TopLeft(124, 16, 180, 34), color);
  }
  const auto addButton = look == RowLook::kSale ? PrimaryButton : SecondaryButton;
  row.purchaseButton = addButton(card, "Buy", "", {}, at::MiddleRight(12, 176, kTouch), {});
  row.subText = LabelOf(*row.purchaseButton);
  return row;
}

// As wide as its words need, up to a limit; says how wide.
float AddTicketRefill(Object& band, Object& shop) {
  constexpr float kPadding = 56;
  // The shop closes before the refill opens. Its root is captured by reference, which holds
  // because the button is part of that same pop-up.
  const Action refill = [&shop] {
    Destroy(shop);
    OpenRefill({});
  };
  // Made at the full width first, since the label has to exist before its words can be measured.
  // Words 150.2 wide give 151 + 56 = 207; words 220 wide would give 276 and are held to 264.
  Button& button =
      SecondaryButton(band, "RefillTickets", kRefillTickets, refill, at::MiddleRight(12, kRefillWidth, kTouch));
  Text& label = LabelOf(button);
  label.fontSize = 24;
  const float width = std::min(kRefillWidth, std::ceil(label.PreferredWidth()) + kPadding);
  button.Owner().size.x = width;
  return width;
}

void AddHeadline(const PopUpParts& popUp, PurchaseManager& shop) {
  // Both conditions are read once, while the shop is being built; the band is not laid out again
  // if the gems change later.
  const bool refills = PurchaseManager::type == GemShopType::Normal && QARVMainSystem::Gems() > 0;
  Object& band = Shape(popUp, "Headline", at::Top(8, 112, 28), Lerp(kPaper, kGold, 0.16f)).Owner();
  // With the refill button on the right, the words take the room of the gem on the left.
  const float refillWidth = refills ? AddTicketRefill(band, popUp.root) : 0;
  // A refill button 207 wide gives a right inset of 231. Without it, 88 on both sides leaves room
  // for an icon: 28 + 52, and 8 of air.
  Object& lines = Column(band, "Lines", refills ? at::Fill(24, 8, refillWidth + 24, 8) : at::Fill(88, 8, 88, 8), 0);
  shop.purchaseMainText = Label(lines, "Reason", "", at::Size(0, 52), kHeading.Centred());
  shop.purchaseText = Label(lines, "Held", "", at::Size(0, 40), kBody.Centred());
  lines.Get<ColumnLayout>()->along = Align::kCentre;
  // The manager switches this object on or off without asking whether it exists, so it is created
  // even when the refill button leaves it without icons.
  shop.textImageObject = band.AddChild("Sparkles");
  if (refills) return;
  Icon(*shop.textImageObject, "Left", kGems.icon, at::MiddleLeft(28, 52, 52), kGold);
  Icon(*shop.textImageObject, "Right", kGems.icon, at::MiddleRight(28, 52, 52), kGold);
}

void AddButtons(const PopUpParts& popUp, PurchaseManager& shop) {
  // The component sits on the pop-up's root, so it goes when the shop goes, together with the
  // button that refers to it.
  auto& restore = popUp.root.Add<NonConsumableRestore>();
  restore.purchaseManager = shop;
  Object& left = popUp.panel.AddChild("button_Restore", at::Centre(-152, -525, 288, kTouch));
  SecondaryButton(left, "Restore", kRestore, [&restore] { restore.Restore(); }, at::Fill());
  SecondaryButton(popUp.panel, "button_sub_M_CLOSE", caption::close, Closing(popUp), at::Centre(152, -525, 288, kTouch),
                  {.sound = Sound::kNone});
  if (!Purchaser::IsAppleStore()) popUp.root.Add<PlatformDifference>();
}

}  // namespace

Object& OpenGemShop(GemShopType type) {
  // Set first, because the headline reads it during building. The value stays for later calls
  // without a type.
  PurchaseManager::type = type;
  return OpenGemShop();
}

Object& OpenGemShop() {
  const BuildScope building;
  const auto popUp = PassingPopUp("GemShop", kGemShop, {672, 1200}, true);
  // When enabled, the manager writes to the headline's texts and fills the scroll view through
  // `addRow`, so all of these must be in place before that happens.
  auto& shop = popUp.root.Add<PurchaseManager>();
  shop.addRow = AddRow;
  AddHeadline(popUp, shop);
  shop.scrollRect = List(popUp, "Offers", at::Fill(0, 124, 0, 112),
                         {.spacing = 12, .padding = {28, kGap, 28, kGap}, .empty = kClosed});
  Label(popUp, "Notes", TextOf(Etc().diaPurchaseText1) + "\n" + TextOf(Etc().diaPurchaseText2), at::Bottom(4, 104, 36),
        kNote.Sized(22).Centred());
  AddButtons(popUp, shop);
  return popUp.root;
}

}  // namespace orchard
