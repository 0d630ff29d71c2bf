// The game's one gateway to the store. It shows nothing and grants nothing.
#pragma once

#include <optional>

#include "core/records/purchase_product.h"
#include "engine/scene/component.h"
#include "platform/store.h"

namespace orchard {

class Purchaser : public Component, private platform::StoreListener {
 public:
  enum class InitializeState { NotInitialization, Initializing, Successful, Failure };
  enum class BuyFailureReason {
    None,
    NotInitialization,
    Initializing,
    UnknownItem,
    NotReceiveMessage,
    NetworkUnavailable,
    NotSupported,
    Unknown,
  };

  // Null only when a restore found nothing.
  using SuccessEvent = std::function<void(const platform::Product*)>;
  using FailureEvent = std::function<void(const platform::Product&, platform::PurchaseFailure)>;

  static Purchaser& Instance();
  // Apple's store restores purchases and takes no payload; Android's is the reverse.
  static bool IsAppleStore();

  std::vector<PurchaseProduct> ConsumableProducts;
  std::vector<PurchaseProduct> NonConsumableProducts;

  // Does nothing once it has succeeded.
  void Initialize();
  bool IsInitialized() const { return InitPurchaseState == InitializeState::Successful; }
  InitializeState State() const { return InitPurchaseState; }
  const platform::Product* GetProduct(const std::string& storeProductId) const;

  // `None` when the purchase began; one of the two callbacks then gets its outcome.
  BuyFailureReason BuyProductID(const std::string& productId, const std::optional<std::string>& developerPayload,
                                SuccessEvent successResult, FailureEvent failureEvent);
  // Delivered, and not confirmed yet.
  std::vector<platform::Product> GetPendingProducts() const { return PendingProduct; }
  // False while the store cannot be reached.
  bool ConfirmPendingPurchase(const platform::Product& product);
  BuyFailureReason RestorePurchases(SuccessEvent successEvent);

 private:
  void OnInitialized() override { InitPurchaseState = InitializeState::Successful; }
  void OnInitializeFailed() override { InitPurchaseState = InitializeState::Failure; }
  void ProcessPurchase(const platform::Product& product) override;
  void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailure reason) override;
  void DropPending(const std::string& transactionID);

  SuccessEvent OnPurchaseSuccessResult;
  FailureEvent OnPurchaseFailureResult;
  std::vector<platform::Product> PendingProduct;
  InitializeState InitPurchaseState = InitializeState::NotInitialization;
};

}  // namespace orchard
