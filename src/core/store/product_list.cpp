/*
 * Turns the server's answer into the shared `purchaseProducts` list and the sale flag, then splits
 * that list by kind and hands both halves to `Purchaser`. The flag is worked out afresh for each
 * answer, from the limit and time rules that also decide what is on offer.
 */
#include "core/store/product_list.h"

#include "core/qarv_main_system.h"
#include "core/store/offer.h"
#include "core/store/purchaser.h"
#include "engine/base/clock.h"

namespace orchard::QARVMainSystem {

void SetUpProductList(const StoreItemGet& answer) {
  purchaseProducts.clear();
  isIAPSale = false;
  for (const StoreItem& item : answer.storeItems) {
    purchaseProducts.push_back({.StoreProductId = item.storeItemID,
                                .ImageFile = item.imagePath,
                                .ItemId = item.presentID,
                                .IsSale = item.isSale,
                                .isNonConsumable = item.isNonConsumable,
                                .isNonConsumablePurchased = item.isNonConsumablePurchased});
    // One sale item within both its limit and its time is enough; later items never clear the
    // flag.
    if (item.isSale && WithinLimit(item, UncountedLimit::BoughtUp)) {
      if (!WithinTime(item, RegisteredAt(), clock::UtcNow())) continue;
      isIAPSale = true;
    }
    purchaseProducts.back().purchaseLimit = item.purchaseLimit.value_or(0);
    purchaseProducts.back().order = item.order.value_or(0);
  }
  InitIAP();
}

void InitIAP() {
  std::vector<PurchaseProduct> consumable;
  std::vector<PurchaseProduct> lasting;
  for (const PurchaseProduct& product : purchaseProducts)
    (product.isNonConsumable ? lasting : consumable).push_back(product);
  Purchaser& listener = Purchaser::Instance();
  if (!consumable.empty()) listener.ConsumableProducts = std::move(consumable);
  if (!lasting.empty()) listener.NonConsumableProducts = std::move(lasting);
  // Comes last because `Initialize` builds the store's catalogue from the two lists just handed
  // over.
  listener.Initialize();
}

}  // namespace orchard::QARVMainSystem
