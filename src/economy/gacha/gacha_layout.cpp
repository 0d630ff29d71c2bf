/*
 * Builds the draw page with its two prize pop-ups, and the night scene that is laid over the page
 * after a draw. The buttons call into `GachaManager`, which fills the scores, prices and cards
 * through the handles set here. Both pop-ups come from one template and differ in title and in the
 * manager that fills their rows. After a draw the manager loads "GachaGet" and opens the second
 * pop-up, and closing that pop-up unloads the scene again.
 */
#include "economy/gacha/gacha_layout.h"

#include <algorithm>

#include "common/look/pop_ups.h"
#include "common/look/showcase.h"
#include "economy/gacha/gacha_manager.h"
#include "economy/gacha/prize_lists.h"
#include "economy/presents/present_box.h"
#include "engine/scene/screens.h"
#include "ui/effects/sparkles.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

using namespace kit;

constexpr Caption kOwned{"獲得済み", "Won", "Gewonnen", "Gagnés"};
constexpr Caption kPrizes{"賞品一覧", "Prizes", "Preise", "Lots"};
constexpr Caption kDrawOne{"1回引く", "Draw one", "Einmal ziehen", "Un tirage"};
constexpr Caption kDrawAll{"すべて引く", "Draw all", "Alle ziehen", "Tout tirer"};
constexpr Caption kWon{"おめでとうございます！", "Congratulations!", "Glückwunsch!", "Félicitations !"};
constexpr Caption kRead{"読む", "Read", "Lesen", "Lire"};

// The size the prize pop-ups start with and the greatest height they may reach.
constexpr Vec2 kListSize{672, 1080};

// Makes the pop-up on its object only as tall as its rows need.
class FitToRows : public Component {
 public:
  FitToRows(Object& panel, ScrollView& list) : panel_(panel), list_(list) {}

 private:
  // The frame is what the panel needs besides its list. With a panel of 1080 and a list of 800 it
  // is 280, so rows of 450 give a panel of 730. The list fills the panel and shrinks with it, so
  // the frame stays 280 in the next update and the height settles. Rows of 900 would need 1180;
  // the panel stops at 1080 and the list scrolls.
  void OnLateUpdate() override {
    const float frame = panel_->size.y - list_->Owner().ActualSize().y;
    panel_->size.y = std::min(frame + list_->content->size.y, kListSize.y);
  }

  Handle<Object> panel_;
  Handle<ScrollView> list_;
};

// Makes a row without its prize: the list's manager fills picture and texts through the returned
// script. A prize not yet won is faded and has a lock.
GachaItemScript& AddPrizeRow(Object& content, bool owned, bool isStory) {
  auto& button = CardButton(content, "Prize", {}, at::Top(0, 140));
  Object& card = button.Owner();
  auto& row = card.Add<GachaItemScript>();
  row.button = button;
  row.itemIcon = Medallion(card, "Icon", at::MiddleLeft(12, 104, 104), owned ? kGold : kFadedInk);
  row.itemIcon->color.a = owned ? 1 : 0.5f;
  row.titleText = Label(card, "Title", "", at::Top(10, 44, 128, 96), kStrong.In(owned ? kInk : kFadedInk));
  row.subText = Label(card, "Description", "", at::Fill(128, 54, 96, 8), kNote.Sized(22).Top());
  // Only a story that is won offers reading. One that is still locked falls to the other branch
  // and looks like any other prize.
  if (owned && isStory) {
    Object& mark = Icon(card, "Story", "menu_book", at::MiddleRight(28, 44, 44), kBlossom).Owner();
    mark.position.y = 14;
    Label(mark, "Label", kRead, at::BottomCentre(-32, 88, 32), kStrong.Sized(20).In(kBlossom).Centred());
  } else {
    Icon(card, "State", owned ? "check_circle" : "lock", at::MiddleRight(30, 40, 40), owned ? kLeaf : kFadedInk);
  }
  return row;
}

template <typename Manager>
PopUpParts AddPrizeList(Object& screen, std::string name, const Caption& title) {
  // `Manager` needs a `gachaScrollRect` and an `addRow` that accepts `AddPrizeRow`. Through that
  // function it adds rows without knowing their layout.
  const auto popUp = KeptPopUp(screen, std::move(name), title, kListSize);
  ScrollView& list = List(popUp, "List", at::Fill(), {.spacing = 12, .padding = {28, kGap, 28, kGap}, .empty = {}});
  auto& manager = popUp.root.Add<Manager>();
  manager.gachaScrollRect = list;
  manager.addRow = AddPrizeRow;
  popUp.root.Add<FitToRows>(popUp.panel, list);
  SecondaryButton(popUp.footer, "Done", caption::close, Closing(popUp), kButtonSize, {.sound = Sound::kNone});
  return popUp;
}

void AddScore(Object& counter, GachaManager& gacha) {
  Object& score = counter.AddChild("Score", at::TopLeft(24, 20, 160, kTouch));
  Label(score, "Caption", kOwned, at::Top(0, 32), kNote.Sized(22).Centred());
  // Both numbers stay empty until `SetScoreText` writes them for the gacha shown.
  gacha.scoreLeftText = Label(score, "Have", "", at::BottomLeft(0, 0, 64, 56), kTitle.In(kBlossom).Right());
  Label(score, "Slash", "/", at::BottomCentre(0, 32, 56), kHeading.In(kFadedInk).Centred());
  gacha.scoreRightText = Label(score, "Of", "", at::BottomRight(0, 0, 64, 56), kHeading.Sized(36));
}

// Returns the price, which sits on the button's upper edge.
Text& AddPrice(Button& button) {
  Text& price = Amount(button.Owner(), "Price", kGems, at::TopCentre(-26, 116, 44));
  // The rim goes around the plate that holds the gem and the number, which is the parent of the
  // returned text.
  Border(*price.Owner().Parent(), kGold, 0, kRound);
  LabelOf(button).Owner().position.y = -6;
  return price;
}

// The buttons keep a reference to `gacha`, so it must live as long as they do; both belong to the
// same screen.
void AddCounter(Object& page, GachaManager& gacha) {
  Object& counter = Card(page, "Counter", at::Top(kShowcaseBottom + 16, 280, 56));
  AddScore(counter, gacha);
  gacha.prizeListButton = SecondaryButton(
      counter, "Prizes", kPrizes, [&gacha] { gacha.ShowItemList(); }, at::TopLeft(200, 20, 200, kTouch));
  IconButton(counter, "Info", "info", [&gacha] { gacha.GachaInfo(); }, at::TopRight(108, 20, kTouch, kTouch));
  AddPresentButton(counter, at::TopRight(20, 20, kTouch, kTouch));
  gacha.oneDrawButton =
      PrimaryButton(counter, "DrawOne", kDrawOne, [&gacha] { gacha.GachaOneDraw(); }, at::BottomLeft(24, 28, 272, 96));
  gacha.allDrawButton = SecondaryButton(
      counter, "DrawAll", kDrawAll, [&gacha] { gacha.GachaAllDraw(); }, at::BottomRight(24, 28, 272, 96));
  // The prices hang on the buttons, so these must exist first. `SetDrawButton` fills in the
  // numbers.
  gacha.oneDrawButtonText = AddPrice(*gacha.oneDrawButton);
  gacha.allDrawButtonText = AddPrice(*gacha.allDrawButton);
}

}  // namespace

void BuildGacha(Object& screen) { BuildGachaTabbed(screen, true); }

void BuildGachaTabbed(Object& screen, bool isZeroAll) {
  auto& gacha = screen.Add<GachaManager>();
  // `OnCreate` reads this and `tabManager` to choose the first tab, so both have to be set by
  // then.
  gacha.isZeroAll = isZeroAll;
  const Showcase showcase = BuildShowcase(screen, "_evening", isZeroAll);
  // A tab passes its resident's number, and 0, the tab for everybody, lists the gachas of all.
  // `SetGachaList` uses the strip, the notice, the scores and the buttons, so no tab may ask for
  // its list before the lines below have set them.
  showcase.tabs.LinkCharacterList([&gacha](int character) { gacha.SetGachaList(character); }, isZeroAll);
  gacha.tabManager = showcase.tabs;
  gacha.gachaThumnailMyScroll = showcase.strip;
  gacha.commingSoonText = showcase.comingSoon;
  AddCounter(showcase.page, gacha);
  gacha.ItemListPOPUP = AddPrizeList<GachaItemListManager>(screen, "PrizeList", kPrizes).root;
  const PopUpParts drawn = AddPrizeList<GachaDrawItemListManager>(screen, "Drawn", kWon);
  OnClosing(drawn, [] { screens::Unload("GachaGet"); });
  gacha.DrawItemListPOPUP = drawn.root;
}

void BuildGachaGet(Object& screen) {
  // One below the pop-ups, so the night backdrop hides the page while the drawn prizes stay in
  // front.
  screen.Add<Canvas>().sortOrder = kPopUpOrder - 1;
  Backdrop(screen, "backdrop/lake_night");
  Object& sparkles = screen.AddChild("Sparkles");
  // A canvas of its own lets the sparkles lie in another layer than the backdrop, just beneath the
  // dialogs.
  sparkles.Add<Canvas>().sortOrder = kDialogOrder - 1;
  // One burst for each quarter around the middle.
  for (const Vec2 spot : {Vec2{-240, 260}, Vec2{220, 340}, Vec2{-200, -300}, Vec2{250, -220}}) {
    BuildSparkleBurst(sparkles, spot);
  }
}

}  // namespace orchard
