// The answers about the gem shop, presents, gachas, the trade shop, the login bonus and refills.
// Field names are the keys on the wire, odd spellings included.
#pragma once

#include "core/records/purchase_product.h"
#include "engine/storage/record_fields.h"

namespace orchard::QARVMainSystem {

// Plain fields start at a fixed value and optional ones start empty, so in a record like this only
// an optional field can tell "not sent" from zero or false.
struct StoreItem {
  MaybeText storeItemID;
  MaybeText presentID;
  bool isSale = false;
  // Test this for a value before comparing it with purchaseCount. An empty optional orders below
  // every number, so a count of 3 >= an empty limit is true, and an offer without a limit would
  // look sold out.
  std::optional<int> purchaseLimit;
  bool isNonConsumable = false;
  bool isNonConsumablePurchased = false;
  std::optional<int> order;
  MaybeText openAt;
  MaybeText closeAt;           // UTC; absent when the offer never closes
  // Runs from the account's creation, not from openAt: with 48 the offer lasts until the same time
  // of day two days after the user registered. It is separate from closeAt, so an offer can carry
  // both limits.
  std::optional<int> endHour;  // hours after the account's creation during which it is offered
  MaybeText imagePath;
  std::optional<int> purchaseCount;
  ORCHARD_RECORD(storeItemID, presentID, isSale, purchaseLimit, isNonConsumable, isNonConsumablePurchased, order,
                 openAt, closeAt, endHour, imagePath, purchaseCount)
};

// "storeitem/get"
struct StoreItemGet {
  MaybeList<StoreItem> storeItems;
  ORCHARD_RECORD(storeItems)
};

// "storeitem/log/add"
struct StoreItemLog {
  MaybeText storeItemID;
  std::optional<int> purchaseCount;
  ORCHARD_RECORD(storeItemID, purchaseCount)
};

// Wraps the same record type that the shared purchaseProducts vector holds, so entries can move
// there without conversion.
struct IAPList {
  MaybeList<PurchaseProduct> list;
  ORCHARD_RECORD(list)
};

// Shared by the add, list and use answers for presents, so a field changed here changes all three.
struct PresentItem {
  MaybeText itemMID;
  MaybeText itemName;
  std::optional<int> effect;
  MaybeText itemDescription;
  MaybeText itemImagePath;
  std::optional<int> amount;
  // The four before and after counts are each optional on their own. A gain such as 5 - 2 = 3 can
  // be worked out only when both ends of the same pair are present.
  std::optional<int> beforeNumberOfItem;
  std::optional<int> afterNumberOfItem;
  std::optional<int> beforeNumberOfSubItem;
  std::optional<int> afterNumberOfSubItem;
  ORCHARD_RECORD(itemMID, itemName, effect, itemDescription, itemImagePath, amount, beforeNumberOfItem,
                 afterNumberOfItem, beforeNumberOfSubItem, afterNumberOfSubItem)
};

// "user/present/add"
struct PresentAdd {
  MaybeText presentID;
  MaybeText presentTitle;
  MaybeText presentDescription;
  MaybeText presentImagePath;
  MaybeText sendingDate;
  MaybeText availableDate;
  MaybeList<PresentItem> items;
  ORCHARD_RECORD(presentID, presentTitle, presentDescription, presentImagePath, sendingDate, availableDate, items)
};

// Close to PresentAdd but not interchangeable with it: the date key is presentDate instead of
// sendingDate, and only this one has status and receivedDate.
struct PresentList {
  MaybeText presentID;
  MaybeText presentTitle;
  MaybeText presentDescription;
  MaybeText presentImagePath;
  MaybeText presentDate;
  MaybeText availableDate;
  std::optional<int> status;
  MaybeText receivedDate;
  MaybeList<PresentItem> items;
  ORCHARD_RECORD(presentID, presentTitle, presentDescription, presentImagePath, presentDate, availableDate, status,
                 receivedDate, items)
};

// "user/present/get"
struct PresentGet {
  MaybeList<PresentList> presents;
  ORCHARD_RECORD(presents)
};

// "user/present/use"
struct PresentUse {
  MaybeList<PresentItem> items;
  ORCHARD_RECORD(items)
};

struct GachaData {
  MaybeText gachaID;
  MaybeText name;
  MaybeText description;
  MaybeList<std::string> characterIDs;
  std::optional<int> usePaidPoint;  // gems per draw
  MaybeText openAt;
  MaybeText closeAt;
  MaybeText imagePath;
  std::optional<int> itemCount;
  // Two empty optionals compare equal, so haveItemCount == itemCount also holds when neither was
  // sent. Check for values before reading it as a complete set.
  std::optional<int> haveItemCount;
  ORCHARD_RECORD(gachaID, name, description, characterIDs, usePaidPoint, openAt, closeAt, imagePath, itemCount,
                 haveItemCount)
};

// "user/gacha/get"
struct GachaGet {
  MaybeList<GachaData> gachas;
  ORCHARD_RECORD(gachas)
};

// Also serves as GachaPresentItem, so the preview of a gacha and the result of a draw share this
// layout and change together.
struct GachaDetailItemDetail {
  MaybeText itemMID;
  MaybeText itemName;
  MaybeText itemDescription;
  MaybeText itemImagePath;
  MaybeText itemStillID;
  MaybeText itemSideStoryID;
  std::optional<int> amount;
  ORCHARD_RECORD(itemMID, itemName, itemDescription, itemImagePath, itemStillID, itemSideStoryID, amount)
};

struct GachaDetailItem {
  MaybeText itemDetailID;
  MaybeText presentID;
  MaybeText presentTitle;
  MaybeText presentDescription;
  MaybeText imagePath;
  // Stands for the whole entry, not for one of its items: an entry with three items is marked
  // once.
  bool have = false;
  MaybeList<GachaDetailItemDetail> items;
  ORCHARD_RECORD(itemDetailID, presentID, presentTitle, presentDescription, imagePath, have, items)
};

// Repeats GachaData without its name and description and adds the contents. A screen that needs
// the title has to keep it from the GachaData it came from.
struct GachaDetailData {
  MaybeText gachaID;
  MaybeList<std::string> characterIDs;
  std::optional<int> usePaidPoint;
  MaybeText openAt;
  MaybeText closeAt;
  MaybeText imagePath;
  std::optional<int> itemCount;
  std::optional<int> haveItemCount;
  MaybeList<GachaDetailItem> items;
  ORCHARD_RECORD(gachaID, characterIDs, usePaidPoint, openAt, closeAt, imagePath, itemCount, haveItemCount, items)
};

// "user/gacha/detail"
struct GachaDetail {
  // One gacha, not a list, although the key is a plural and GachaGet uses the same key for a list.
  std::optional<GachaDetailData> gachas;
  ORCHARD_RECORD(gachas)
};

using GachaPresentItem = GachaDetailItemDetail;

struct GachaPresent {
  // A number here and in LoginBonusAdd, but text in PresentAdd and PresentList, so matching a
  // drawn present with a listed one needs a conversion.
  std::optional<int> presentID;
  MaybeText presentTitle;
  MaybeText presentDescription;
  MaybeText presentImagePath;
  MaybeText sendingDate;
  MaybeText availableDate;
  MaybeList<GachaPresentItem> items;
  ORCHARD_RECORD(presentID, presentTitle, presentDescription, presentImagePath, sendingDate, availableDate, items)
};

// "user/gacha/play"
struct GachaPlay {
  MaybeText gachaID;
  // A balance, not a cost: it replaces the gem count on show and must not be subtracted from it.
  // If 300 gems pay for a draw of 50, this is 250.
  std::optional<int> afterPaidPoint;  // gems left
  MaybeList<GachaPresent> present;
  ORCHARD_RECORD(gachaID, afterPaidPoint, present)
};

struct ShopItemDataDetail {
  MaybeText itemID;
  MaybeText itemName;
  MaybeText itemImagePath;
  MaybeText itemDescription;
  // Text here but a number in ShopItemBuyItemData, so the category of a listed item and of a
  // bought one can't be compared directly.
  MaybeText categoryID;
  MaybeText categoryTitle;
  MaybeText sideStoryID;
  std::optional<int> totalAmount;
  ORCHARD_RECORD(itemID, itemName, itemImagePath, itemDescription, categoryID, categoryTitle, sideStoryID, totalAmount)
};

struct ShopItemData {
  MaybeText shopItemID;
  int shopType = 0;
  MaybeText shopItemName;
  MaybeText shopItemDescription;
  MaybeText imagePath;
  std::optional<int> enable;
  // Gems and hearts are separate currencies, so the two prices can't be added or compared with
  // each other. Test each for a value before showing it.
  std::optional<int> paidPrice;   // gems
  std::optional<int> pointPrice;  // hearts
  MaybeText targetPlatform;
  MaybeText targetCountry;
  std::optional<int> purchaseLimit;
  std::optional<int> purchasedCount;
  MaybeList<std::string> characterIDs;
  MaybeList<ShopItemDataDetail> items;
  bool isExtraItem = false;
  ORCHARD_RECORD(shopItemID, shopType, shopItemName, shopItemDescription, imagePath, enable, paidPrice, pointPrice,
                 targetPlatform, targetCountry, purchaseLimit, purchasedCount, characterIDs, items, isExtraItem)
};

// "shopitem/get"
struct ShopItemGet {
  MaybeList<ShopItemData> shopitems;
  ORCHARD_RECORD(shopitems)
};

struct ShopItemBuyItemData {
  MaybeText itemID;
  MaybeText itemName;
  MaybeText itemImagePath;
  MaybeText itemDescription;
  std::optional<int> categoryID;
  MaybeText categoryTitle;
  std::optional<int> totalAmount;
  ORCHARD_RECORD(itemID, itemName, itemImagePath, itemDescription, categoryID, categoryTitle, totalAmount)
};

// "shopitem/buy"
struct ShopItemBuy {
  // The answer repeats the item and its prices but has neither a remaining balance nor a
  // purchasedCount, so those can't be refreshed from this record alone.
  MaybeText shopItemID;
  std::optional<int> shopType;
  MaybeText shopItemName;
  MaybeText shopItemDescription;
  MaybeText imagePath;
  std::optional<int> enable;
  std::optional<int> paidPrice;
  std::optional<int> pointPrice;
  MaybeText targetPlatform;
  MaybeText targetCountry;
  MaybeList<ShopItemBuyItemData> items;
  ORCHARD_RECORD(shopItemID, shopType, shopItemName, shopItemDescription, imagePath, enable, paidPrice, pointPrice,
                 targetPlatform, targetCountry, items)
};

struct LoginBonus {
  // Match entries by this number and not by their place in the list. Places count from 0, so if
  // the days start at 1, day 3 is at index 2.
  std::optional<int> day;
  MaybeText presentID;
  MaybeText presentTitle;
  std::optional<int> itemCount;
  MaybeText presentDescription;
  MaybeText presentImagePath;
  ORCHARD_RECORD(day, presentID, presentTitle, itemCount, presentDescription, presentImagePath)
};

// "user/loginbonus/get"
struct LoginBonusGet {
  std::optional<int> currentDay;
  // Both lists have the same element type, so the compiler won't notice when one is passed for the
  // other.
  MaybeList<LoginBonus> loginBonus;
  MaybeList<LoginBonus> loginLoop;
  ORCHARD_RECORD(currentDay, loginBonus, loginLoop)
};

struct LoginBonusItem {
  MaybeText itemMID;
  MaybeText itemName;
  MaybeText itemDescription;
  MaybeText itemImagePath;
  std::optional<int> amount;
  ORCHARD_RECORD(itemMID, itemName, itemDescription, itemImagePath, amount)
};

// "user/loginbonus/add"
struct LoginBonusAdd {
  std::optional<int> currentDay;
  std::optional<int> presentID;
  MaybeText presentTitle;
  MaybeText presentDescription;
  MaybeText presentImagePath;
  MaybeText sendingDate;
  MaybeText availableDate;
  MaybeList<LoginBonusItem> items;
  ORCHARD_RECORD(currentDay, presentID, presentTitle, presentDescription, presentImagePath, sendingDate, availableDate,
                 items)
};

// "user/storypoint/addStoryGauge"
struct AddStoryGauge {
  // Gems, although UserStatus::point holds hearts under the same name. The matching field there is
  // coin, and copying this into point would overwrite the wrong currency.
  std::optional<int> point;  // gems left
  std::optional<int> addGauge;
  ORCHARD_RECORD(point, addGauge)
};

// "user/stamina/add"
struct StaminaAdd {
  // The answer tells what the refill left of the gems and gives no stamina figure.
  std::optional<int> point;  // gems left
  ORCHARD_RECORD(point)
};

}  // namespace orchard::QARVMainSystem
