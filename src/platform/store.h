// The phone's in-app purchase service. It answers on the main thread, in a later frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orchard::platform {

enum class ProductType { kConsumable, kNonConsumable };
enum class PurchaseFailure { kProductUnavailable, kUserCancelled, kPaymentDeclined, kDuplicateTransaction, kUnknown };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::kConsumable;
};

struct Product {
  ProductDefinition definition;
  bool available = false;
  // It ends in the application's name in brackets.
  std::string title;
  std::string description;
  std::string priceText;
  double price = 0;
  std::string currency;
  // These two belong to a delivered purchase.
  std::string transactionID;
  std::string receipt;
};

class StoreListener {
 public:
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed() = 0;
  // The store delivers a purchase again at every start until it is confirmed.
  virtual void ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;

 protected:
  ~StoreListener() = default;
};

class Store {
 public:
  virtual ~Store() = default;

  virtual bool NetworkReachable() const = 0;
  // Titles come in `language` ("en").
  virtual void Initialize(std::vector<ProductDefinition> catalogue, std::string language, StoreListener& listener) = 0;
  virtual const Product* FindProduct(const std::string& id) const = 0;
  virtual void Buy(const std::string& id, const std::string& payload) = 0;
  virtual void Confirm(const Product& delivered) = 0;
  // Delivers the non-consumables bought earlier, then calls `finished`.
  virtual void Restore(std::function<void()> finished) = 0;
};

}  // namespace orchard::platform
