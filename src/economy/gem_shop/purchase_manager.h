// The gem shop: lists what the server offers and the store can sell, and buys it.
#pragma once

#include "economy/gem_shop/gem_shop.h"
#include "engine/text/text.h"
#include "engine/toolkit/scroll_view.h"
#include "platform/store.h"

namespace orchard {

// One row of the shop.
class PurchaseItem : public Component {
 public:
  Handle<Image> iconImage;
  Handle<Button> purchaseButton;
  Handle<Text> titleText;
  Handle<Text> subText;
};

class PurchaseManager : public Component {
 public:
  using Type = GemShopType;
  enum class RowLook { kOrdinary, kSale, kAdBlock };

  struct PurchaseItemData {
    bool best = false;
    std::string icon;
    std::string title;
    std::string subTitle;
    int value = 0;
    std::string price;
    std::string itemID;
    std::string productID;
  };

  // It keeps its value for the openers that do not set it.
  static inline Type type = Type::Normal;
  // One for each of `purchaseProducts`; those of hidden products stay empty.
  static inline std::vector<PurchaseItemData> purchaseItems;
  static inline bool isPurchaseFailed = false;
  static inline bool isProcessPurchase = false;

  Handle<ScrollView> scrollRect;
  std::function<PurchaseItem&(Object& content, const PurchaseItemData& item, RowLook look)> addRow;
  Handle<Text> purchaseMainText;
  Handle<Text> purchaseText;
  // Shown only for `Normal`.
  Handle<Object> textImageObject;

  void InitPerchaceItemList();

 private:
  void OnEnable() override;
  void TextUpdate();
  void AddRow(const PurchaseItemData& item);
  Routine<> PurchaseGemRoutine(std::string productID);
  Routine<> StartStoreAndGrantPending();
  Routine<> PurchaseFailedRoutine();
  Routine<> GetItemRoutine(platform::Product product);

  bool buying_ = false;
};

}  // namespace orchard
