// A store that takes no money. Its offers are the resource "config/store_offers"; its ledger outlasts the process.
#pragma once

#include <optional>

#include "platform/store.h"

namespace orchard::platform {

class LocalStore : public Store {
 public:
  bool reachable = true;
  bool failInitialization = false;
  // When set, purchases fail for this reason without a sheet.
  std::optional<PurchaseFailure> failPurchases;

  int UnconfirmedCount() const;

  bool NetworkReachable() const override { return reachable; }
  // Fails on an empty catalogue, as a real store does.
  void Initialize(std::vector<ProductDefinition> catalogue, std::string language, StoreListener& listener) override;
  const Product* FindProduct(const std::string& id) const override;
  void Buy(const std::string& id, const std::string& payload) override;
  void Confirm(const Product& delivered) override;
  void Restore(std::function<void()> finished) override;

 private:
  void Charge(const Product& product);
  void Deliver(const std::string& productID, const std::string& transactionID);

  std::vector<Product> products_;
  StoreListener* listener_ = nullptr;
};

}  // namespace orchard::platform
