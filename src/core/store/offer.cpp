/*
 * Judges a store item by its purchase limit and by time, from values the caller passes in. An item
 * without a purchase limit, hour limit or readable closing time is not held back by that rule.
 */
#include "core/store/offer.h"

#include "core/qarv_main_system.h"

namespace orchard {

bool WithinLimit(const QARVMainSystem::StoreItem& item, UncountedLimit uncounted) {
  if (!item.purchaseLimit) return true;
  if (!item.purchaseCount) return uncounted == UncountedLimit::Open;
  return *item.purchaseCount < *item.purchaseLimit;
}

bool WithinTime(const QARVMainSystem::StoreItem& item, std::optional<DateTime> joined, DateTime now) {
  // With an `endHour` of 24, the item is still offered at exactly 24.0 hours and gone just after.
  if (item.endHour && joined && (now - *joined).TotalHours() > *item.endHour) return false;
  const auto closing = DateTime::Parse(item.closeAt);
  return !closing || now <= *closing;
}

std::optional<DateTime> RegisteredAt() {
  const auto& status = QARVMainSystem::userStatus;
  return status ? DateTime::Parse(status->userCreatedAt) : std::nullopt;
}

bool IsOnOffer(const QARVMainSystem::StoreItem& item, std::optional<DateTime> joined, DateTime now,
               UncountedLimit uncounted) {
  return WithinLimit(item, uncounted) && WithinTime(item, joined, now);
}

}  // namespace orchard
