/*
 * Carries requests to the platform's store and receives its answers as the store's listener. A
 * purchase leaves its two callbacks here, and the delivery or failure that follows takes them out
 * again. Deliveries with a receipt also join a pending list, which outlasts the callbacks and
 * shrinks only on confirmation or a new initialisation. The granting code works from that list, so
 * a purchase can be granted even when no buyer is waiting for it.
 */
#include "core/store/purchaser.h"

#include "core/config.h"
#include "core/persistent_service.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "platform/services.h"

namespace orchard {

using platform::GetStore;
using platform::Product;

Purchaser& Purchaser::Instance() {
  static Handle<Purchaser> instance;
  return PersistentService(instance, "Purchaser");
}

bool Purchaser::IsAppleStore() { return settings.store == "apple"; }

void Purchaser::Initialize() {
  // Only success stops a further call: after a failure, the same call tries again.
  if (IsInitialized()) return;
  InitPurchaseState = InitializeState::Initializing;
  PendingProduct.clear();
  std::vector<platform::ProductDefinition> catalogue;
  catalogue.reserve(ConsumableProducts.size() + NonConsumableProducts.size());
  for (const auto& product : ConsumableProducts) {
    catalogue.push_back({product.StoreProductId, platform::ProductType::kConsumable});
  }
  for (const auto& product : NonConsumableProducts) {
    catalogue.push_back({product.StoreProductId, platform::ProductType::kNonConsumable});
  }
  GetStore().Initialize(std::move(catalogue), Config::LanguageCode(), *this);
}

const Product* Purchaser::GetProduct(const std::string& storeProductId) const {
  return IsInitialized() ? GetStore().FindProduct(storeProductId) : nullptr;
}

Purchaser::BuyFailureReason Purchaser::BuyProductID(const std::string& productId,
                                                    const std::optional<std::string>& developerPayload,
                                                    SuccessEvent successResult, FailureEvent failureEvent) {
  using enum BuyFailureReason;
  // Every check comes before the callbacks are stored, so a refused attempt leaves those of a
  // purchase under way untouched.
  if (!successResult || !failureEvent) return NotReceiveMessage;
  if (!IsInitialized()) return InitPurchaseState == InitializeState::Initializing ? Initializing : NotInitialization;
  const Product* product = GetProduct(productId);
  if (!product || !product->available) return UnknownItem;
  if (!GetStore().NetworkReachable()) return NetworkUnavailable;
  // Away from Apple's store the payload is required; an empty string passes, an absent one does
  // not.
  if (!IsAppleStore() && !developerPayload) return NotReceiveMessage;
  OnPurchaseSuccessResult = std::move(successResult);
  OnPurchaseFailureResult = std::move(failureEvent);
  GetStore().Buy(productId, IsAppleStore() ? "" : *developerPayload);
  return None;
}

void Purchaser::ProcessPurchase(const Product& product) {
  if (!product.receipt.empty()) {
    // A transaction delivered twice replaces its earlier entry, so it is listed once.
    DropPending(product.transactionID);
    PendingProduct.push_back(product);
  }
  // Both callbacks are taken out before either runs: each delivery uses them up, and a callback
  // may start another purchase without its new callbacks being wiped afterwards.
  const SuccessEvent succeed = std::exchange(OnPurchaseSuccessResult, nullptr);
  const FailureEvent fail = std::exchange(OnPurchaseFailureResult, nullptr);
  // Nobody is waiting for this delivery; if it had a receipt, it stays pending for
  // `GrantPurchasesLeftPending` to find.
  if (!succeed) return;
  if (product.definition.id.empty()) return fail(product, platform::PurchaseFailure::kProductUnavailable);
  try {
    succeed(&product);
  } catch (const std::exception& error) {
    // The purchase itself stays pending here, since only the buyer's handling of it failed.
    log::Error("The buyer of {} failed: {}", product.definition.id, error.what());
    fail(product, platform::PurchaseFailure::kUnknown);
  }
}

void Purchaser::OnPurchaseFailed(const Product& product, platform::PurchaseFailure reason) {
  OnPurchaseSuccessResult = nullptr;
  if (const FailureEvent fail = std::exchange(OnPurchaseFailureResult, nullptr)) fail(product, reason);
}

void Purchaser::DropPending(const std::string& transactionID) {
  std::erase_if(PendingProduct, [&](const Product& pending) { return pending.transactionID == transactionID; });
}

// The false result is what lets `Confirm` in the granting code wait and ask again; the entry stays
// pending until the store has been told.
bool Purchaser::ConfirmPendingPurchase(const Product& product) {
  if (!IsInitialized() || !GetStore().NetworkReachable()) return false;
  GetStore().Confirm(product);
  DropPending(product.transactionID);
  return true;
}

Purchaser::BuyFailureReason Purchaser::RestorePurchases(SuccessEvent successEvent) {
  using enum BuyFailureReason;
  if (!IsAppleStore()) return NotSupported;
  if (!IsInitialized()) return NotInitialization;
  if (!GetStore().NetworkReachable()) return NetworkUnavailable;
  GetStore().Restore([this, successEvent = std::move(successEvent)] {
    // This is a copy, so a callback may confirm a product, which removes it from `PendingProduct`,
    // without disturbing the loop.
    const std::vector<Product> pending = GetPendingProducts();
    if (pending.empty()) successEvent(nullptr);
    for (const Product& product : pending) successEvent(&product);
  });
  return None;
}

}  // namespace orchard
