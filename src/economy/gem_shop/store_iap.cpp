/*
 * Runs a store session with made-up rows. `Initialize` writes one row for each product and
 * registers this object as the listener; the store's answer then supplies `Controller` and the
 * prices. Results are passed on as flags in `PurchaseManager` and `QARVMainSystem`, not as return
 * values.
 */
#include "economy/gem_shop/store_iap.h"

#include "core/config.h"
#include "core/dialog/my_dialog.h"
#include "core/persistent_service.h"
#include "core/qarv_main_system.h"
#include "economy/gem_shop/purchase_manager.h"
#include "platform/services.h"

namespace orchard {

StoreIAP& StoreIAP::Instance() {
  static Handle<StoreIAP> mInstance;
  return PersistentService(mInstance, "StoreIAP");
}

void StoreIAP::Initialize() {
  constexpr int kBestValue = 5;
  std::vector<platform::ProductDefinition> catalogue;
  PurchaseManager::purchaseItems.clear();
  for (const PurchaseProduct& product : QARVMainSystem::purchaseProducts) {
    catalogue.push_back({product.StoreProductId});
    // Taken after the push, so it counts from 1. The fifth product becomes the best value with
    // "icon_replenish5", the third gets "iconreplenish3" without the underscore.
    const int value = static_cast<int>(catalogue.size());
    const std::string number = std::to_string(value);
    PurchaseManager::purchaseItems.push_back(
        {.best = value == kBestValue,
         .icon = (value == kBestValue ? "icon_replenish" : "iconreplenish") + number,
         .title = "ダイヤ" + number + "個",
         .value = value,
         .itemID = "test_diamond" + number,
         .productID = product.StoreProductId});
  }
  platform::GetStore().Initialize(std::move(catalogue), Config::LanguageCode(), *this);
}

Routine<> StoreIAP::Purchase(std::string productID) {
  co_await MyDialog::shared->ShowDialogNOTIFY("通信中です");
  // `Controller` is null until the store has started, so an earlier purchase ends in the error
  // dialog, as does an unknown or unavailable product.
  const platform::Product* product = Controller ? Controller->FindProduct(productID) : nullptr;
  if (product && product->available) co_return Controller->Buy(productID, "");
  co_await MyDialog::shared->HideDialogNOTIFY();
  co_await MyDialog::shared->ShowDialogOK("エラーです");
}

void StoreIAP::OnInitialized() {
  Controller = &platform::GetStore();
  for (auto& item : PurchaseManager::purchaseItems) {
    // A product that the store does not know keeps its empty price.
    if (const platform::Product* product = Controller->FindProduct(item.productID)) item.price = product->priceText;
  }
  // Raised last, so whoever waits for this flag finds the prices filled in.
  QARVMainSystem::isIAPInitialize = true;
}

void StoreIAP::OnInitializeFailed() { QARVMainSystem::isIAPInitializeFailed = true; }

void StoreIAP::ProcessPurchase(const platform::Product& product) {
  PurchaseManager::isProcessPurchase = true;
  platform::GetStore().Confirm(product);
}

void StoreIAP::OnPurchaseFailed(const platform::Product&, platform::PurchaseFailure) {
  PurchaseManager::isPurchaseFailed = true;
}

}  // namespace orchard
