#include "economy/gem_shop/offers.h"

namespace orchard {

bool IsOnOffer(const QARVMainSystem::StoreItem& item, std::optional<DateTime> joined, DateTime now) {
  if (item.purchaseLimit && item.purchaseCount && *item.purchaseCount >= *item.purchaseLimit) return false;
  if (item.endHour && joined && (now - *joined).TotalHours() > *item.endHour) return false;
  const auto closing = DateTime::Parse(item.closeAt);
  return !closing || now <= *closing;
}

std::string ShopTitle(const std::string& storeTitle) { return storeTitle.substr(0, storeTitle.rfind('(')); }

}  // namespace orchard
