// The products of the phone's store, and the shop that trades for hearts.
#include "server/api/handlers.h"
#include "server/rules/wallet.h"

namespace orchard::server {
namespace {

constexpr int kTradeShop = 1000;
constexpr int kTechniqueShop = 1060;
constexpr int kMostPerPurchase = 99;

// Texts and amounts come from the present that the item hands out; the shop item gives the price,
// the kind of shop and a picture of its own.
Json ShopItemRecord(const Call& call, const ShopItem& item) {
  const Gift& gift = Get(call.catalogue.presents, item.present);
  const Json detail = {{"itemID", gift.ItemID()},
                       {"itemName", call.Say(gift.title)},
                       {"itemImagePath", gift.picture},
                       {"itemDescription", call.Say(gift.description)},
                       {"sideStoryID", TextOrNull(gift.sideStory)},
                       {"totalAmount", gift.Amount()}};
  // tradedItems holds an id at most once, so purchasedCount is 0 or 1 and fits the limit of 1.
  // imagePath joins two pictures with a semicolon, the item's before the present's.
  return {{"shopItemID", item.id},
          {"shopType", item.technique ? kTechniqueShop : kTradeShop},
          {"shopItemName", call.Say(gift.title)},
          {"shopItemDescription", call.Say(gift.description)},
          {"imagePath", item.picture + ";" + gift.picture},
          {"enable", 1},
          {"paidPrice", 0},
          {"pointPrice", item.hearts},
          {"purchaseLimit", 1},
          {"purchasedCount", call.account.tradedItems.count(item.id)},
          {"characterIDs", item.characters},
          {"items", Json::array({detail})},
          {"isExtraItem", false}};
}

}  // namespace

Json StoreItemGet(Call& call) {
  // Counts up as the items are described, so the numbers start from 1 and skip none.
  int order = 0;
  const auto describe = [&](const StoreItem& item) -> Json {
    const int count = ValueOf(call.account.storePurchases, item.id);
    // A non-consumable product is limited to 1, whatever its own limit says.
    return {{"storeItemID", item.id},
            {"presentID", item.present},
            {"isSale", item.sale},
            {"purchaseLimit", NumberOrNull(item.nonConsumable ? 1 : item.limit)},
            {"isNonConsumable", item.nonConsumable},
            {"isNonConsumablePurchased", item.nonConsumable && count > 0},
            {"order", ++order},
            {"endHour", NumberOrNull(item.lastsHours)},
            {"imagePath", Get(call.catalogue.presents, item.present).picture},
            {"purchaseCount", count}};
  };
  return {{"storeItems", ListOf(call.catalogue.storeItems, describe)}};
}

// The store has been paid by now, so a limit is no reason to refuse.
Json StoreItemLogAdd(Call& call) {
  const StoreItem& item = call.Named("storeItemID", call.catalogue.storeItems);
  int& count = call.account.storePurchases[item.id];
  // The number may arrive under amount or under the same word with a space after it; the second is
  // read only when the first is missing.
  Add(count, call.Number(call.Has("amount") ? "amount" : "amount ", 1, kMostPerPurchase));
  // A non-consumable product is owned or not: a second report would raise the count to 2, and this
  // puts it back to 1.
  if (item.nonConsumable) count = 1;
  return {{"storeItemID", item.id}, {"purchaseCount", count}};
}

Json ShopItemGet(Call& call) {
  return {{"shopitems",
           ListOf(call.catalogue.shopItems, [&](const ShopItem& item) { return ShopItemRecord(call, item); })}};
}

Json ShopItemBuy(Call& call) {
  const ShopItem& item = call.Named("shopItemID", call.catalogue.shopItems);
  if (call.Field("purchaseType") != "point") throw Malformed("purchaseType");
  // Called for its check alone: a trade is for one piece, and the value is not used.
  call.Number("amount", 1, 1);
  // Only a lost answer brings a second request, and that device has yet to deduct the price that it is told.
  if (call.account.tradedItems.insert(item.id).second) {
    SpendHearts(call.account, item.hearts);
    Credit(call.account, Get(call.catalogue.presents, item.present));
  }
  // Built after the insert, so purchasedCount is 1 in the first answer and in a repeated one
  // alike.
  return ShopItemRecord(call, item);
}

}  // namespace orchard::server
