#include "economy/gem_shop/purchase_manager.h"

#include "common/look/item_art.h"
#include "core/answer_queries.h"
#include "core/device_storage.h"
#include "core/dialog/my_dialog.h"
#include "core/dialog/notice_guard.h"
#include "core/kept_acts.h"
#include "core/language.h"
#include "core/my_app_start.h"
#include "core/my_web_request.h"
#include "core/qarv_main_system.h"
#include "core/settings.h"
#include "core/store/grant.h"
#include "core/store/offer.h"
#include "core/store/purchaser.h"
#include "core/system_text_manager.h"
#include "core/translation.h"
#include "economy/common/receiving.h"
#include "economy/gem_shop/offers.h"
#include "economy/presents/mail_manager.h"
#include "engine/base/clock.h"
#include "engine/base/scoped_flag.h"
#include "engine/base/strings.h"
#include "platform/services.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

// Under why the device cannot save, which a purchase needs for its grant and its log.
constexpr Caption kNothingPaid{"何も購入されず、お支払いもありません。", "Nothing was bought and nothing was paid.",
                               "Es wurde nichts gekauft und nichts bezahlt.", "Rien n’a été acheté ni payé."};

std::string Headline(GemShopType type) {
  switch (type) {
    case GemShopType::Normal: return TextOf(Etc().LetsPurchaseGems);
    case GemShopType::Affection: return TextOf(Etc().buyGemsToEarnTheAffection);
    case GemShopType::Trust: return TextOf(Etc().buyGemsToEarnTheTrust);
    default: return "";
  }
}

// The store's product for entry `index` of `purchaseProducts`; null when the shop hides it.
const platform::Product* OfferedProduct(size_t index) {
  const platform::Product* product = Purchaser::Instance().GetProduct(purchaseProducts[index].StoreProductId);
  if (!product || !product->available || !storeItemGet || index >= storeItemGet->storeItems.size()) return nullptr;
  StoreItem item = storeItemGet->storeItems[index];
  // A purchase whose log entry waits to be sent counts already, so that a once-only offer is not bought twice.
  if (item.purchaseCount && !KeptActs::Waiting("storeitem/log/add", Form{{"storeItemID", item.storeItemID}}).empty()) {
    ++*item.purchaseCount;
  }
  return IsOnOffer(item, RegisteredAt(), clock::UtcNow(), UncountedLimit::Open) ? product : nullptr;
}

// Absent when the purchase did not start, failed or was cancelled.
Routine<std::optional<platform::Product>> Buy(std::string productID) {
  struct Outcome {
    bool known = false;
    std::optional<platform::Product> delivered;
  };
  const auto outcome = std::make_shared<Outcome>();
  const auto refusal = Purchaser::Instance().BuyProductID(
      productID, MyAppStart::UniqueUserId(), [outcome](const auto* product) { *outcome = {true, *product}; },
      [outcome](const auto&, auto) { *outcome = {true, std::nullopt}; });
  if (refusal == Purchaser::BuyFailureReason::None) co_await Until([outcome] { return outcome->known; });
  co_return outcome->delivered;
}

}  // namespace

void PurchaseManager::OnEnable() {
  TextUpdate();
  InitPerchaceItemList();
  if (!Purchaser::Instance().IsInitialized()) Start(StartStoreAndGrantPending());
}

// The store could not be reached before: what it delivers once it starts was bought and waits for its present.
Routine<> PurchaseManager::StartStoreAndGrantPending() {
  Purchaser& store = Purchaser::Instance();
  store.Initialize();
  co_await Until([&] { return store.State() != Purchaser::InitializeState::Initializing; });
  if (!store.IsInitialized()) co_return;
  // As at start-up, which could not reach the store.
  co_await GrantPurchasesLeftPending();
  InitPerchaceItemList();
}

void PurchaseManager::TextUpdate() {
  purchaseMainText->text = Headline(type);
  purchaseMainText->Owner().SetActive(!purchaseMainText->text.empty());
  textImageObject->SetActive(type == Type::Normal);
  purchaseText->text = TextOf(Etc().possessionDiamond, Gems());
}

void PurchaseManager::InitPerchaceItemList() {
  scrollRect->content->DestroyChildren();
  purchaseItems.assign(purchaseProducts.size(), {});
  isIAPSale = false;
  for (size_t i = 0; i < purchaseProducts.size(); ++i) {
    const platform::Product* offered = OfferedProduct(i);
    if (!offered) continue;
    const PurchaseProduct& product = purchaseProducts[i];
    purchaseItems[i] = {.best = product.IsSale,
                        .icon = FileStem(product.ImageFile),
                        .title = ShopTitle(offered->title),
                        .value = static_cast<int>(i) + 1,
                        .price = offered->priceText,
                        .itemID = product.ItemId,
                        .productID = product.StoreProductId};
    isIAPSale |= product.IsSale;
    AddRow(purchaseItems[i]);
  }
  scrollRect->SetVerticalPosition(1);
}

void PurchaseManager::AddRow(const PurchaseItemData& item) {
  const RowLook look = item.itemID == "adblock" ? RowLook::kAdBlock : item.best ? RowLook::kSale : RowLook::kOrdinary;
  PurchaseItem& row = addRow(*scrollRect->content, item, look);
  row.titleText->text = Translated(item.title);
  row.subText->text = item.price;
  row.iconImage->sprite = ItemSprite(item.icon);
  row.purchaseButton->onClick.Connect([this, id = item.productID] { Start(PurchaseGemRoutine(id)); });
}

Routine<> PurchaseManager::PurchaseGemRoutine(std::string productID) {
  if (buying_ || !Purchaser::Instance().IsInitialized()) co_return;
  const ScopedFlag buying(buying_);
  // What the store delivers must be noted and logged on the device before the store forgets it.
  if (!co_await DeviceStorage::CheckCanSave(kNothingPaid)) co_return;
  const NoticeGuard notice;
  co_await MyDialog::shared->ShowDialogNOTIFY(TextOf(Etc().connecting));
  const std::optional<platform::Product> delivered = co_await Buy(productID);
  co_await (delivered ? GetItemRoutine(*delivered) : PurchaseFailedRoutine());
}

Routine<> PurchaseManager::PurchaseFailedRoutine() {
  co_await MyDialog::shared->HideDialogNOTIFY();
  co_await MyDialog::shared->ShowDialogOK(TextOf(Etc().errorOrCanceled));
}

Routine<> PurchaseManager::GetItemRoutine(platform::Product product) {
  const InputPause pause;
  const Grant grant = co_await GrantPurchase(product);
  co_await MyDialog::shared->HideDialogNOTIFY();
  // A log entry without an answer is sent again later; the gems have arrived all the same.
  if (grant != Grant::kGranted && grant != Grant::kUnlogged) co_return;
  platform::GetAttribution().Track({settings.purchaseToken, product.price, product.currency, product.transactionID});
  if (!(co_await MyWebRequest::Post("storeitem/get", OK_RETRY, std::nullopt, false)).answered) co_return;
  // The gems wait in the present box, whose mark is on the screen under the shop.
  if (co_await RefreshPresents()) MailManager::isChackSurprisedMark = true;
  const InputResume resume;
  co_await MyDialog::shared->ShowDialogOK(TextOf(Etc().purchaseIsCompletedTheItemHasArrivedAtTheMailBox));
  InitPerchaceItemList();
}

}  // namespace orchard
