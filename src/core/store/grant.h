// Turns a purchase that the store has delivered into a present, for start-up, the gem shop and the restore alike.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "platform/store.h"

namespace orchard {

enum class Grant {
  kFailed,          // the server did not answer; the store will deliver the purchase again
  kUnknownProduct,  // it has no present; it stays unconfirmed too
  kAlreadyOwned,    // a non-consumable that the account has; only confirmed
  kUnlogged,        // granted and confirmed; its log entry is kept, and the hub sends it again
  kGranted,
};

// Empty for a product that is not in `purchaseProducts`.
std::string GetPresentIDFromProductID(const platform::Product& product);

// Posts "user/present/add", keeps the log entry, confirms the purchase to the store once that was answered (waiting
// while the store cannot be reached), then sends the log entry. It shows nothing, and leaves the input gate to its
// caller, who goes on to report or refresh only after `kGranted` or `kUnlogged`. A delivered purchase is granted once
// however often it is sent; a `restored` one is an action of its own.
Routine<Grant> GrantPurchase(platform::Product product, bool restored = false);

enum class Restored { kNo, kYes };

// Grants each product that `next` gives, one after the other, under the notice "復元処理を実行中です" (for
// `Restored::kYes`, else "購入したアイテムを受け取っています"), with the input off; once it gives none, waits a second,
// refreshes the store items and tells the player that the purchases arrived (as restored only for `Restored::kYes`).
// False when the server did not answer. Products that the store no longer holds pending are passed over. Purchases
// delivered again after a restart are the actions they were; `Restored::kYes` ones are actions of their own.
Routine<bool> GrantPendingPurchases(std::function<std::optional<platform::Product>()> next, Restored restored);

// Gives the queue's products one at a time, the one added last first, for `GrantPendingPurchases`. The queue may grow
// meanwhile, and must outlive the grants.
std::function<std::optional<platform::Product>()> NewestFirst(std::vector<platform::Product>& queue);

// What the store holds delivered but not yet granted, on the same road; true at once when nothing waits.
Routine<bool> GrantPurchasesLeftPending();

}  // namespace orchard
