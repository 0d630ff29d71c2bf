#include "economy/gem_shop/non_consumable_restore.h"

#include "core/answer_queries.h"
#include "core/dialog/my_dialog.h"
#include "core/my_web_request.h"
#include "core/store/grant.h"
#include "core/system_text_manager.h"
#include "economy/gem_shop/notice_guard.h"
#include "engine/base/scoped_flag.h"

namespace orchard {
namespace {

using platform::Product;

Routine<bool> RefreshStoreItems() {
  co_return (co_await MyWebRequest::Post("storeitem/get", OK_RETRY, std::nullopt, false)).answered;
}

// False when the server did not answer.
Routine<bool> GrantRestored(Product product) {
  // A second restore may have queued it again while it was being granted.
  const std::vector<Product> pending = Purchaser::Instance().GetPendingProducts();
  if (!QARVMainSystem::FindBy(pending, &Product::transactionID, product.transactionID)) co_return true;
  const Grant grant = co_await GrantPurchase(product, true);
  if (grant == Grant::kGranted && product.definition.type == platform::ProductType::kNonConsumable) {
    co_return co_await RefreshStoreItems();
  }
  const bool answered = grant != Grant::kFailed && grant != Grant::kUnlogged;
  co_return answered;
}

}  // namespace

void NonConsumableRestore::Restore() {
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
  if (!isProcessing && !routineList.empty()) Start(SuccessRoutine());
}

Routine<> NonConsumableRestore::SuccessRoutine() {
  const ScopedFlag processing(isProcessing);
  const InputPause pause;
  const NoticeGuard notice;
  co_await MyDialog::shared->ShowDialogNOTIFY("復元処理を実行中です");
  bool granted = true;
  while (!routineList.empty()) {
    const Product product = routineList.back();
    routineList.pop_back();
    if (!co_await GrantRestored(product)) granted = false;
  }
  co_await Seconds(1);
  co_await MyDialog::shared->HideDialogNOTIFY();
  if (!granted || !co_await RefreshStoreItems()) co_return;
  const InputResume resume;
  co_await MyDialog::shared->ShowDialogOK(TextOf(Etc().restoreSuccess));
  purchaseManager->InitPerchaceItemList();
}

}  // namespace orchard
