// One product of the gem shop, as the store listener registers it.
#pragma once

#include "engine/storage/record_fields.h"

namespace orchard {

struct PurchaseProduct {
  std::string StoreProductId;
  std::string EditorProductName;
  std::string AppleName;
  std::string GooglePlayName;
  std::string ImageFile;
  std::string ItemId;  // the present that delivers the product
  bool IsSale = false;
  bool isNonConsumable = false;
  bool isNonConsumablePurchased = false;
  int purchaseLimit = 0;
  int order = 0;
  ORCHARD_RECORD(StoreProductId, EditorProductName, AppleName, GooglePlayName, ImageFile, ItemId, IsSale,
                 isNonConsumable, isNonConsumablePurchased, purchaseLimit, order)
};

}  // namespace orchard
