// Which store items the shop shows, and under what name.
#pragma once

#include "core/records/economy.h"
#include "engine/base/date_time.h"

namespace orchard {

// False once its limit is bought, its hours since `joined` are over or it has closed. Times are UTC.
bool IsOnOffer(const QARVMainSystem::StoreItem& item, std::optional<DateTime> joined, DateTime now);
// The store ends a title with the application's name in brackets; this is what stands before them.
std::string ShopTitle(const std::string& storeTitle);

}  // namespace orchard
