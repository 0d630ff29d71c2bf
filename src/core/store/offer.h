// Whether the gem shop still offers a store item: within its purchase limit, its hours after registration and its
// closing time.
#pragma once

#include "core/records/economy.h"
#include "engine/base/date_time.h"

namespace orchard {

// What a purchase limit without a purchase count means. The product list counts such an item as bought up, for the
// header's sale mark; the shop's rows show it.
enum class UncountedLimit { BoughtUp, Open };

// False once the limit is bought.
bool WithinLimit(const QARVMainSystem::StoreItem& item, UncountedLimit uncounted);
// False once its hours since `joined` are over or it has closed. Times are UTC.
bool WithinTime(const QARVMainSystem::StoreItem& item, std::optional<DateTime> joined, DateTime now);
// When the player registered, while the status is known.
std::optional<DateTime> RegisteredAt();

// Both.
bool IsOnOffer(const QARVMainSystem::StoreItem& item, std::optional<DateTime> joined, DateTime now,
               UncountedLimit uncounted);

}  // namespace orchard
