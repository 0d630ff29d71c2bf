/*
 * Lists the shop's items for the chosen tab, trades hearts for the one in view and leads on to the
 * story. ItemsOf filters the server's list into itemDataList, whose order matches the cards in the
 * strip, so the strip's page number is also the index of the item. Each frame OnUpdate follows the
 * tab and refreshes hearts and buttons from that item. After a trade the list is corrected in
 * place where possible, because a rebuild would lose the page.
 */
#include "economy/trade/trade_manager.h"

#include <algorithm>

#include "assets/flow/change_scene_async.h"
#include "common/album_tabs.h"
#include "common/banner_jump.h"
#include "common/look/showcase.h"
#include "common/openers/side_story.h"
#include "core/answer_queries.h"
#include "core/dialog/my_dialog.h"
#include "core/language.h"
#include "core/my_web_request.h"
#include "core/qarv_main_system.h"
#include "core/translation.h"
#include "economy/presents/mail_manager.h"
#include "economy/presents/present_box.h"
#include "engine/base/strings.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

constexpr int kTechniqueShopType = 1060;
constexpr int kTradeAlbumTab = 3;
constexpr int kTechniqueAlbumTab = 4;

// This resident's story is the present for sharing the game, so his tab shows it as traded already.
constexpr const char* kExtraCharacter = "chara_05";
constexpr const char* kExtraItem = "trade_004";
constexpr Caption kExtraTitle{"ノエルからのお礼", "Noel’s thank-you", "Noels Dankeschön", "Le merci de Noel"};
constexpr Caption kExtraText{"ゲームを紹介すると、プレゼントボックスに物語が届きます。",
                             "Post about the game, and this story arrives in your present box.",
                             "Poste über das Spiel, und diese Geschichte landet in deiner Geschenkbox.",
                             "Parlez du jeu, et cette histoire arrive dans votre boîte à cadeaux."};

// This item exists only on the device and has no shopItemID. With a limit of 1 and a count of 1,
// ButtonUpdate takes it as owned and offers the check button instead of a trade.
ShopItemData ExtraItem() {
  return {.imagePath = "trade001_main.png;story.png",
          .enable = 1,
          .paidPrice = 0,
          .pointPrice = 0,
          .purchaseLimit = 1,
          .purchasedCount = 1,
          .characterIDs = {kExtraCharacter},
          .isExtraItem = true};
}

// Tells whether the thank-you story still lies unreceived in the present box. The first present
// that leads with this item decides; without a list of presents the answer is false.
bool ExtraItemWaits() {
  if (!presentGet) return false;
  for (const PresentList& present : presentGet->presents) {
    if (present.items.empty() || present.items.front().itemMID != kExtraItem) continue;
    return present.status != MailManager::kReceived;
  }
  return false;
}

std::vector<ShopItemData> ItemsOf(TradeManager::Type type, const std::string& characterID) {
  const bool techniques = type == TradeManager::Type::PsychologicalTechniques;
  std::vector<ShopItemData> items;
  if (!techniques && characterID == kExtraCharacter) items.push_back(ExtraItem());
  if (!shopItemGet) return items;
  for (const ShopItemData& item : shopItemGet->shopitems) {
    // An item without character IDs is left out of both shops. The second test keeps type 1060 for
    // the techniques and everything else for the trades.
    if (item.characterIDs.IsAbsent() || techniques != (item.shopType == kTechniqueShopType)) continue;
    // Techniques appear in every tab, whoever they name; a trade appears only in the tabs of the
    // residents it lists.
    if (techniques || std::ranges::count(item.characterIDs, characterID) > 0) items.push_back(item);
  }
  return items;
}

int BannerPage(const std::vector<ShopItemData>& items) {
  if (bannerJumpID.empty()) return 0;
  const std::vector<std::string> wanted = Split(bannerJumpID, ',');
  // The order of the items counts, not that of the IDs: for "b,a" and a list of a, b the result is
  // page 0. No match also gives page 0.
  const auto found = std::ranges::find_first_of(
      items, wanted, {}, [](const ShopItemData& item) -> const std::string& { return item.shopItemID; });
  return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

// An item names its picture for the list, then that for the result.
std::string PictureOf(const ShopItemData& item, size_t index) {
  const std::vector<std::string> pictures = Split(item.imagePath, ';');
  return index < pictures.size() ? pictures[index] : "";
}

}  // namespace

// Both numbers start out equal, so the first OnUpdate does not take the banner's tab for a change
// and build the list again.
void TradeManager::OnCreate() { tabManager->tabNo = tabNo = BannerTab(false); }

void TradeManager::OnStart() {
  popUPTitleText->SetActive(type == Type::Trade);
  InitTradeItemList();
  // Forgotten only after the list has used it for its page. Later tab changes then open at page 0.
  ForgetBannerJump();
}

// The hearts also change behind the screen's back, in the present box.
void TradeManager::OnUpdate() {
  // exchange stores the new tab and returns the old one, so the list is rebuilt once per change.
  if (std::exchange(tabNo, tabManager->tabNo) != tabManager->tabNo) InitTradeItemList();
  SetScoreText();
  ButtonUpdate();
}

void TradeManager::InitTradeItemList() {
  // Tabs count from 0, characters from 1.
  const CharacterData* character = GetCharacterData(tabNo + 1);
  const std::string characterID = character ? character->characterID : MaybeText();
  itemDataList = ItemsOf(type, characterID);
  thumnailMyScroll->Content->DestroyChildren();
  for (const Item& item : itemDataList) {
    if (item.isExtraItem) {
      AddShowcaseCard(*thumnailMyScroll, PictureOf(item, 0), kExtraTitle.Now(), kExtraText.Now());
    } else {
      AddShowcaseCard(*thumnailMyScroll, PictureOf(item, 0), item.shopItemName, item.shopItemDescription);
    }
  }
  commingSoonText->SetActive(itemDataList.empty() && characterID != kExtraCharacter);
  TurnTo(*thumnailMyScroll, BannerPage(itemDataList));
}

// The pointer leads into itemDataList and is void once that list is replaced. Use it at once and
// do not keep it across a co_await.
const ShopItemData* TradeManager::ShownItem() const {
  const int no = thumnailMyScroll->GetNum();
  return no >= 0 && no < std::ssize(itemDataList) ? &itemDataList[no] : nullptr;
}

void TradeManager::SetScoreText() {
  const Item* item = ShownItem();
  needPointText->text = Translated(NumberText(item ? item->pointPrice : 0) + "個");
  currentText->text = Translated(NumberText(item ? Hearts() : 0) + "個");
}

void TradeManager::ButtonUpdate() {
  const Item* item = ShownItem();
  const bool owned =
      item && item->purchaseLimit && item->purchasedCount && *item->purchasedCount >= *item->purchaseLimit;
  // A missing price or status does not count as too dear: the button then stays usable and the
  // server decides.
  const bool tooDear = item && item->pointPrice && userStatus && userStatus->point && Hearts() < *item->pointPrice;
  checkButton->Owner().SetActive(owned);
  tradeButton->Owner().SetActive(!owned);
  // With no item in view the trade button is the one shown, but it cannot be pressed.
  tradeButton->interactable = item && !tooDear;
}

Routine<> TradeManager::TradeRoutine(int no) {
  // A copy, because the list may be replaced while the routine waits.
  const Item item = itemDataList.at(no);
  const std::string question =
      "「" + item.shopItemName + (type == Type::Trade ? "」を交換しますか？" : "」を取得しますか？");
  if (!co_await MyDialog::shared->ShowDialogYESNO(question, "確認", MyDialog::POPSIZE::M, {36, 0.6f, 36, 1})) co_return;
  const InputPause pause;
  const Form form{{"shopItemID", item.shopItemID}, {"purchaseType", "point"}, {"amount", "1"}};
  const auto bought = co_await MyWebRequest::Post("shopitem/buy", YESNO, form.WithLang());
  if (!bought.answered) {
    if (!bought.Refused()) co_await ReadAgain();
    co_return;
  }
  if (!(co_await MyWebRequest::Post("shopitem/get", OK_RETRY)).answered) co_return;
  // Raising the count by hand turns the shown item into an owned one without a rebuild: with a
  // limit of 1, going from 0 to 1 swaps the trade button for the check button, and the strip keeps
  // its page.
  if (item.purchasedCount) itemDataList.at(no).purchasedCount = *item.purchasedCount + 1;
  ShowResult(item);
}

// An answer that says nothing (a gateway's page, one that could not be read) may have come after the trade: the page
// shows the hearts and the items as the server has them now.
Routine<> TradeManager::ReadAgain() {
  co_await MyWebRequest::Post("user/status", NOTIFY);
  if (!(co_await MyWebRequest::Post("shopitem/get", NOTIFY)).answered) co_return;
  const CharacterData* character = GetCharacterData(tabNo + 1);
  std::vector<Item> fresh = ItemsOf(type, character ? character->characterID : MaybeText());
  // The same IDs in the same order mean that the cards still fit, so only the data behind them is
  // replaced. Otherwise the cards are built anew.
  if (std::ranges::equal(fresh, itemDataList, {}, &Item::shopItemID, &Item::shopItemID)) {
    itemDataList = std::move(fresh);
  } else {
    InitTradeItemList();
  }
}

void TradeManager::ShowResult(const Item& item) {
  // The first part of the item that names a side story is the one to read. Without one the button
  // for reading is hidden.
  const auto story = std::ranges::find_if(item.items, [](const auto& detail) { return !detail.sideStoryID.empty(); });
  tradedStoryID_ = story == item.items.end() ? MaybeText() : story->sideStoryID;
  gachaItemScript->button->Owner().SetActive(!tradedStoryID_.empty());
  gachaItemScript->SetItemImage(PictureOf(item, 1));
  gachaItemScript->SetTitleText(item.shopItemName);
  gachaItemScript->SetSubText(item.shopItemDescription);
  POPUPObject->SetActive(true);
}

Routine<> TradeManager::ReadRoutine() {
  if (co_await SideStoryScenarioStart(Owner(), tradedStoryID_, "ScenarioAlbum")) SetAlbumTabs();
}

void TradeManager::GoScenarioAlbum() {
  // While the thank-you story still waits in the present box, the box opens instead of the album.
  if (const Item* item = ShownItem(); item && item->isExtraItem && ExtraItemWaits()) return OpenPresentBox();
  SetAlbumTabs();
  SwitcherOf(Owner()).LoadSceneAsync("ScenarioAlbum");
}

// Makes the album open on this shop's tab, 3 for trades or 4 for techniques, and on the resident
// chosen here.
void TradeManager::SetAlbumTabs() const {
  album_tabs::retTab1No = type == Type::Trade ? kTradeAlbumTab : kTechniqueAlbumTab;
  album_tabs::retTab2No = tabManager->tabNo;
}

}  // namespace orchard
