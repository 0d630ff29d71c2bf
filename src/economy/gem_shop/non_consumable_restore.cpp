/*
 * Queues the products that a restore brings back and grants them from the frame update, apart from
 * the store's callback. A null product queues nothing and leads to the closing dialog.
 */
#include "economy/gem_shop/non_consumable_restore.h"

#include "core/dialog/my_dialog.h"
#include "core/dialog/notice_guard.h"
#include "core/store/grant.h"
#include "core/system_text_manager.h"
#include "engine/base/scoped_flag.h"

namespace orchard {

using platform::Product;

void NonConsumableRestore::Restore() {
  // The answer can come after the shop was closed; the handle then tests false and the answer is
  // dropped.
  failureReason = Purchaser::Instance().RestorePurchases([self = Handle<NonConsumableRestore>(this)](auto* product) {
    if (self) self->Success(product);
  });
}

void NonConsumableRestore::Success(const Product* product) {
  if (product) return routineList.push_back(*product);
  Start(fadeOutRoutine());
}

Routine<> NonConsumableRestore::fadeOutRoutine() {
  const bool restoreFailure = failureReason != Purchaser::BuyFailureReason::None;
  co_await MyDialog::shared->ShowDialogOK(TextOf(restoreFailure ? Etc().restoreFail : Etc().restoreNone));
}

void NonConsumableRestore::OnLateUpdate() {
  // This runs every frame, so without the flag another grant would start while the first still
  // waits.
  if (!isProcessing && !routineList.empty()) Start(SuccessRoutine());
}

Routine<> NonConsumableRestore::SuccessRoutine() {
  const ScopedFlag processing(isProcessing);
  const bool granted = co_await GrantPendingPurchases(NewestFirst(routineList), Restored::kYes);
  if (granted) purchaseManager->InitPerchaceItemList();
}

}  // namespace orchard
