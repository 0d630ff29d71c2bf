/*
 * Builds the persistent header: a band with the counters, and below it a paper strip that names
 * the page and leads back. The strip exists twice, once with a ticker for a description and once
 * under the title of the game. The page titles exist once and are moved between the two by
 * HeaderPagenameManager. Both managers get handles to the parts that change, while each counter
 * carries its own updating component. The order of building decides what lies in front.
 */
#include "account/bars/bar_layouts.h"
#include "account/bars/header_manager.h"
#include "account/bars/header_pagename_manager.h"
#include "account/bars/page_plates.h"
#include "assets/flow/change_scene_async.h"
#include "ui/counters/counter_texts.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kSale{"セール", "Sale", "Aktion", "Promo"};
constexpr Caption kBuyGems{"ダイヤで続きを読もう", "Read on with gems", "Mit Diamanten weiterlesen",
                           "La suite en diamants"};

constexpr float kBandHeight = 88;
// What the band leaves of the header; the strips begin where the band ends.
constexpr float kPlateHeight = kit::kHeaderHeight - kBandHeight;
// Keeps titles and ticker clear of the back button on the left and of the flower, which reaches 32
// + 40 = 72 from the right.
constexpr float kPlateMargin = 104;

void BuildBand(Object& header) {
  Image& band = header.AddChild("Band", at::Top(0, kBandHeight)).Add<Image>();
  band.color = Lerp(kit::kInk, kWhite, 0.1f);
  band.bottomShade = Color::Rgb(0xB4B4C8);
  band.blocksPointer = true;
  band.Owner().AddChild("Rule", at::Bottom(0, 3)).Add<Image>().color = kit::kGold;
}

// Returns the number, which bears the name; the pill is its parent.
template <typename Counter>
Text& Count(Object& parent, const std::string& name, const kit::Emblem& emblem, const Placement& place) {
  Text& number = kit::Amount(parent, name, emblem, place);
  number.Owner().Parent()->Get<Image>()->color = kit::kPaper;
  number.Owner().Add<Counter>();
  return number;
}

void BuildTickets(Object& status) {
  Text& tickets = Count<QARVStoryGaugeTextUpdate>(status, "Tickets", kit::kTickets, at::MiddleLeft(16, 152, 52));
  // The negative offset hangs it below the pill. It starts empty, and the component added to it
  // supplies the text.
  Text& refill = kit::Label(*tickets.Owner().Parent(), "Refill", "", at::Bottom(-20, 22),
                            kit::kStrong.Sized(16).In(kit::kPetal).Centred());
  refill.wrap = false;
  refill.Owner().Add<QARVStoryGaugeAfterMinTextUpdate>();
}

void BuildStamina(Object& status, HeaderManager& manager) {
  // Tickets, stamina and hearts run from 16 to 168, 180 to 340 and 352 to 504, with gaps of 12, so
  // widening one means moving those after it.
  Text& stamina = Count<QARVMiniGameGaugeTextUpdate>(status, "Stamina", kit::kStamina, at::MiddleLeft(180, 160, 52));
  manager.MiniGameGauge_GaugeMaskScript =
      kit::Gauge(*stamina.Owner().Parent(), "Gauge", at::MiddleLeft(48, 64, 12), kit::kLeaf);
}

void BuildGems(Object& status, HeaderManager& manager) {
  Object& shop = status.AddChild("Shop", at::MiddleRight(16, 188, kit::kTouch));
  Object& gems = Count<QARVGemTextUpdate>(shop, "Gems", kit::kGems, at::Size(188, 52)).Owner();
  // Placed anew to leave 58 free on the right, of which the plus takes 4 + 44 = 48.
  gems.Place(at::Fill(48, 0, 58, 0));
  Image& plus = kit::Shape(*gems.Parent(), "Plus", at::MiddleRight(4, 44, 44), kit::kBlossom, {.radius = kit::kRound});
  kit::Icon(plus.Owner(), "Icon", "add", at::Size(30, 30), kWhite);
  // The whole Shop area takes the tap, though only the plus is its target graphic.
  kit::MakeButton(shop, HeaderManager::ShowPurchaseGems).targetGraphic = plus;

  Text& sale = kit::Tag(shop, "Sale", kSale, at::BottomLeft(24, 4, 88, 24));
  sale.fontSize = 16;
  // The parent is kept, so that the tag disappears together with its text.
  manager.IAPSaleIcon = sale.Owner().Parent();
  manager.iapEffect =
      kit::Balloon(shop, "BuyHint", kBuyGems, at::BottomRight(200, -30, 300, 44), {1, 0.5f}).Owner().Parent();
  // Must start hidden, as UpdateStoryEffect keeps the present state at home while the answer is
  // unknown.
  manager.iapEffect->SetActive(false);
}

Object& BuildStatus(Object& header, HeaderManager& manager) {
  Object& status = header.AddChild("Status", at::Top(-8, kBandHeight));
  BuildTickets(status);
  BuildStamina(status, manager);
  Count<QARVHeartTextUpdate>(status, "Hearts", kit::kHearts, at::MiddleLeft(352, 152, 52));
  BuildGems(status, manager);
  return status;
}

// The paper under the band, with the way back.
Object& NameStrip(Object& header, std::string name, HeaderManager& manager, ChangeSceneAsync& switcher) {
  Object& strip = header.AddChild(std::move(name), at::Top(kBandHeight, kPlateHeight));
  kit::Scrim(strip, "Shadow", at::Bottom(-12, 12), kit::kInk.WithAlpha(0.16f), false);
  Image& paper = strip.AddChild("Paper").Add<Image>();
  paper.color = kit::kPaper;
  paper.blocksPointer = true;
  kit::Icon(strip, "Flower", "local_florist", at::MiddleRight(32, 40, 40), kit::kBlossom.WithAlpha(0.3f));
  // The switcher is held by reference; it sits on the header, which also carries this button.
  Button& back = kit::IconButton(strip, "Back", "arrow_back", [&switcher] { switcher.LoadReturnSceneAsync(); },
                                 at::MiddleLeft(8, kit::kTouch, kit::kTouch), {.sound = kit::Sound::kCancel});
  // Runs once for each strip, so the list ends up with two buttons, which CheckHeader shows or
  // hides together.
  manager.retButtons.emplace_back(back.Owner());
  return strip;
}

void BuildTicker(Object& strip, HeaderPagenameManager& pageName) {
  Object& ticker = strip.AddChild("Ticker", at::Bottom(4, 34, kPlateMargin));
  ticker.Add<Mask>();
  Text& description = kit::Label(ticker, "Description", "", at::MiddleLeft(0, 0, 34), kit::kNote.Sized(20).Centred());
  // One unbroken line, so that PreferredWidth gives the full length of the text.
  description.wrap = false;
  description.minFontSize = 0;
  auto& view = ticker.Add<ScrollView>();
  view.content = description.Owner();
  view.horizontal = true;
  // HeaderPagenameManager sets the position at its updates; gliding on or springing back would
  // work against it.
  view.vertical = view.elastic = view.inertia = false;
  pageName.pageDescription = description;
  pageName.scrollRect = view;
}

void BuildPlates(Object& strip, HeaderPagenameManager& pageName) {
  pageName.plates = strip.AddChild("Plates", at::Fill(kPlateMargin, 0, kPlateMargin, 0));
  // A hidden title is made ahead of time for each page. Its object must bear the page's name, by
  // which CheckPageNameShow picks it.
  for (const PagePlate& page : PagePlates()) {
    // Such a title takes the space from 4 to 52 below the top at size 32 and leaves room for the
    // ticker; the others fill the strip at size 36.
    const bool overTicker = page.description && !page.nameOnly;
    kit::Label(*pageName.plates, page.name, page.title, overTicker ? at::Top(4, 48) : at::Fill(),
               kit::kTitle.Sized(overTicker ? 32 : 36))
        .Owner()
        .SetActive(false);
  }
  // Stands in for the title on a screen that has no plate.
  pageName.blankPlate = kit::Ornament(strip, at::Size(320, 16));
}

void BuildPageName(Object& header, HeaderManager& manager, Object& status) {
  auto& switcher = header.Add<ChangeSceneAsync>();
  auto& pageName = header.Add<HeaderPagenameManager>();
  pageName.statusUI = status;
  pageName.pageNameUI = NameStrip(header, "PageName", manager, switcher);
  BuildTicker(*pageName.pageNameUI, pageName);
  BuildPlates(*pageName.pageNameUI, pageName);
  pageName.pagenameOnlyUI = NameStrip(header, "PageNameOnly", manager, switcher);
  // The negative offset lifts it out of the strip onto the band, where the counters are hidden
  // while this strip shows.
  kit::Label(*pageName.pagenameOnlyUI, "Game", "Orchard Letters", at::Top(-kBandHeight, kBandHeight - 4),
             kit::kTitle.In(kit::kPetal));
  // The status was made before the strips and would lie behind them, along with the refill time
  // and the hint that hang over its edge.
  status.BringToFront();
}

}  // namespace

Object& CreateHeader() {
  Object& header = CreatePersistent("Header").Place(at::Top(0, kit::kHeaderHeight));
  {
    const BuildScope building;
    header.Add<Canvas>().sortOrder = kit::kBarOrder;
    auto& manager = header.Add<HeaderManager>();
    BuildBand(header);
    // BuildStatus runs first, being an argument, so the counters exist when the page name takes
    // their handle.
    BuildPageName(header, manager, BuildStatus(header, manager));
  }
  // Hidden only now, since its components subscribe to the screen loads when they first wake.
  header.SetActive(false);
  return header;
}

}  // namespace orchard
