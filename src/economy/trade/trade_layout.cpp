/*
 * Builds the two shop screens from one layout, which differs by the manager's type. BuildShop adds
 * the TradeManager first, then the showcase, the counter with prices and buttons, and the result
 * pop-up. Each step hands its widgets to the manager, which fills, shows and hides them from then
 * on.
 */
#include "economy/trade/trade_layout.h"

#include "common/look/pop_ups.h"
#include "common/look/showcase.h"
#include "economy/presents/present_box.h"
#include "economy/sharing/share_button.h"
#include "economy/trade/trade_manager.h"
#include "ui/effects/sparkles.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

using namespace kit;

constexpr Caption kPrice{"必要なハート", "Price", "Preis", "Prix"};
constexpr Caption kHeld{"所持ハート", "Your hearts", "Deine Herzen", "Vos cœurs"};
constexpr Caption kTrade{"交換する", "Trade", "Eintauschen", "Échanger"};
constexpr Caption kLearn{"取得する", "Learn", "Lernen", "Apprendre"};
constexpr Caption kCheck{"確認する", "View", "Ansehen", "Voir"};
constexpr Caption kObtained{"手に入れました", "It’s yours", "Das gehört jetzt dir", "C’est à vous"};
constexpr Caption kTraded{"交換しました", "Traded", "Getauscht", "Échangé"};
constexpr Caption kRead{"今すぐ読む", "Read now", "Jetzt lesen", "Lire"};

// `x` is the offset from the middle of the card. The callers pass -140 and 140: the captions are
// 272 wide and 280 apart, which leaves a gap of 8 between them.
Text& AddHearts(Object& counter, std::string name, const Caption& words, float x) {
  Label(counter, name + "Caption", words, at::Point({0.5f, 1}, {x, -20}, {272, 40}), kNote.Centred());
  return Amount(counter, std::move(name), kHearts, at::Point({0.5f, 1}, {x, -64}, {200, 64}));
}

void AddCounter(Object& page, TradeManager& trade) {
  Object& counter = Card(page, "Counter", at::Top(kShowcaseBottom + 16, 280, 56));
  trade.needPointText = AddHearts(counter, "Price", kPrice, -140);
  trade.currentText = AddHearts(counter, "Held", kHeld, 140);
  // Both buttons take this one place, since ButtonUpdate shows exactly one of them at a time. The
  // inset adds up the 20 beside a corner button, the button's own kTouch and a gap of 8, so that
  // sharing and presents fit at the sides.
  const Placement action = at::Bottom(kMargin, kTouch, 20 + kTouch + 8);
  trade.tradeButton = PrimaryButton(counter, "Trade", trade.type == TradeManager::Type::Trade ? kTrade : kLearn,
                                    [&trade] { trade.TradeItem(); }, action, {.icon = "swap_horiz"});
  trade.checkButton = PrimaryButton(counter, "Check", kCheck, [&trade] { trade.GoScenarioAlbum(); }, action,
                                    {.icon = "menu_book", .color = kLeaf});
  AddShareButton(counter, at::BottomLeft(20, kMargin, kTouch, kTouch));
  AddPresentButton(counter, at::BottomRight(20, kMargin, kTouch, kTouch));
}

void AddResult(Object& screen, TradeManager& trade) {
  const auto popUp = KeptPopUp(screen, "Result", kObtained, {640, 672});
  // The item script sits on the pop-up's root and gets its widgets here; ShowResult later fills
  // them through it.
  auto& item = popUp.root.Add<GachaItemScript>();
  item.itemIcon = Medallion(popUp, "Icon", at::TopCentre(24, 192, 192));
  BuildSparkleBurst(item.itemIcon->Owner());
  // Tag returns the text, but the manager gets the parent of the text's object, so that hiding it
  // takes the whole tag away. OnStart does so for techniques.
  trade.popUPTitleText = Tag(popUp, "Traded", kTraded, at::TopCentre(196, 200, 40)).Owner().Parent();
  item.titleText = Label(popUp, "Name", "", at::Top(252, 64, 40), kHeading.Centred());
  item.subText = Label(popUp, "Description", "", at::Fill(48, 320, 48, 8), kNote.Centred());
  SecondaryButton(popUp.footer, "Done", caption::close, Closing(popUp), kButtonSize, {.sound = Sound::kNone});
  item.button = PrimaryButton(popUp.footer, "Read", kRead, [&trade] { trade.ReadTradedStory(); });
  trade.POPUPObject = popUp.root;
  trade.gachaItemScript = item;
}

void BuildShop(Object& screen, TradeManager::Type type) {
  auto& trade = screen.Add<TradeManager>();
  // The type has to be set before AddCounter, which picks the trade button's caption by it.
  trade.type = type;
  const Showcase showcase = BuildShowcase(screen, type == TradeManager::Type::Trade ? "" : "_evening", false);
  trade.tabManager = showcase.tabs;
  trade.thumnailMyScroll = showcase.strip;
  trade.commingSoonText = showcase.comingSoon;
  AddCounter(showcase.page, trade);
  AddResult(screen, trade);
}

}  // namespace

void BuildTrade(Object& screen) { BuildShop(screen, TradeManager::Type::Trade); }

void BuildTech(Object& screen) { BuildShop(screen, TradeManager::Type::PsychologicalTechniques); }

}  // namespace orchard
