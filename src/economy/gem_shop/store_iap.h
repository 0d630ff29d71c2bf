// A second, bare store listener for trying the store out. The game creates it and never initialises it.
#pragma once

#include "engine/scene/component.h"
#include "platform/store.h"

namespace orchard {

class StoreIAP : public Component, private platform::StoreListener {
 public:
  static StoreIAP& Instance();

  // Fills the shop's rows with test data and takes the store over from `Purchaser`.
  void Initialize();
  // It grants nothing, and leaves the wait notice up once the purchase has begun.
  Routine<> Purchase(std::string productID);

 private:
  void OnInitialized() override;
  void OnInitializeFailed() override;
  void ProcessPurchase(const platform::Product& product) override;
  void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailure reason) override;

  platform::Store* Controller = nullptr;
};

}  // namespace orchard
