#include "core/store/grant.h"

#include "core/answer_queries.h"
#include "core/dialog/my_dialog.h"
#include "core/dialog/notice_guard.h"
#include "core/input_pause.h"
#include "core/kept_acts.h"
#include "core/my_web_request.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/store/purchaser.h"
#include "core/system_text_manager.h"
#include "engine/base/log.h"

namespace orchard {
namespace {

// An answered request is noted on the device, so that a run which ends before the confirmation does not repeat it.
Routine<bool> AddPresentOnce(std::string transactionID, std::string presentID, bool restored) {
  const std::string note = keys::GrantedPurchase(transactionID);
  if (!transactionID.empty() && prefs::HasKey(note)) co_return true;
  const Form form{{"presentID", presentID}};
  // The store delivers the purchase again after a restart, so its transaction is the one action of every attempt.
  std::optional<std::string> key;
  if (!transactionID.empty() && !restored) key = "purchase-" + transactionID;
  const auto added = co_await MyWebRequest::Post("user/present/add", OK_RETRY, form.WithLang(), true, {}, {}, key);
  if (!added.answered) co_return false;
  prefs::SetInt(note, 1);
  prefs::SaveNow();
  co_return true;
}

Routine<> Confirm(platform::Product product) {
  co_await Until([&] { return Purchaser::Instance().ConfirmPendingPurchase(product); });
  prefs::DeleteKey(keys::GrantedPurchase(product.transactionID));
  prefs::SaveNow();
}

Routine<bool> RefreshStoreItems() {
  co_return (co_await MyWebRequest::Post("storeitem/get", OK_RETRY, std::nullopt, false)).answered;
}

// False when the server did not answer.
Routine<bool> GrantOne(platform::Product product, Restored restored) {
  // A second restore may have queued it again while it was being granted.
  const std::vector<platform::Product> pending = Purchaser::Instance().GetPendingProducts();
  if (!QARVMainSystem::FindBy(pending, &platform::Product::transactionID, product.transactionID)) co_return true;
  const Grant grant = co_await GrantPurchase(product, restored == Restored::kYes);
  if (grant == Grant::kGranted && product.definition.type == platform::ProductType::kNonConsumable) {
    co_return co_await RefreshStoreItems();
  }
  co_return grant != Grant::kFailed;
}

}  // namespace

std::string GetPresentIDFromProductID(const platform::Product& product) {
  using namespace QARVMainSystem;
  const PurchaseProduct* listed = FindBy(purchaseProducts, &PurchaseProduct::StoreProductId, product.definition.id);
  return listed ? listed->ItemId : "";
}

Routine<Grant> GrantPurchase(platform::Product product, bool restored) {
  const std::string& id = product.definition.id;
  const std::string presentID = GetPresentIDFromProductID(product);
  if (presentID.empty()) {
    log::Warning("The store delivered \"{}\", which has no present", id);
    co_return Grant::kUnknownProduct;
  }
  if (product.definition.type == platform::ProductType::kNonConsumable &&
      !QARVMainSystem::CheckNonConsumableRestore(id)) {
    co_await Confirm(product);
    co_return Grant::kAlreadyOwned;
  }

  if (!co_await AddPresentOnce(product.transactionID, presentID, restored)) co_return Grant::kFailed;
  // Once confirmed, the store forgets the purchase, so its log entry is kept first: a kill before it is answered leaves
  // it to the next start, which sends it with the same key. The server expects the blank after "amount".
  KeptActs::Act log = KeptActs::New("storeitem/log/add", Form{{"storeItemID", id}, {"amount ", 1}});
  if (!product.transactionID.empty() && !restored) log.key = "log-" + product.transactionID;
  KeptActs::Keep(log);
  co_await Confirm(product);
  // The present has arrived whatever becomes of this entry: an entry without an answer is left to the hub, which sends
  // it again, and nothing is said of it here.
  co_return co_await KeptActs::Send(log.key, NOTIFY) ? Grant::kGranted : Grant::kUnlogged;
}

std::function<std::optional<platform::Product>()> NewestFirst(std::vector<platform::Product>& queue) {
  return [&queue]() -> std::optional<platform::Product> {
    if (queue.empty()) return std::nullopt;
    platform::Product product = std::move(queue.back());
    queue.pop_back();
    return product;
  };
}

Routine<bool> GrantPendingPurchases(std::function<std::optional<platform::Product>()> next, Restored restored) {
  const InputPause pause;
  const NoticeGuard notice;
  // Only a player who asked for a restore hears of one.
  co_await MyDialog::shared->ShowDialogNOTIFY(restored == Restored::kYes ? "復元処理を実行中です"
                                                                         : "購入したアイテムを受け取っています");
  bool granted = true;
  while (const std::optional<platform::Product> product = next()) {
    if (!co_await GrantOne(*product, restored)) granted = false;
  }
  co_await Seconds(1);
  co_await MyDialog::shared->HideDialogNOTIFY();
  if (!granted || !co_await RefreshStoreItems()) co_return false;
  const InputResume resume;
  // The others hear that what they bought has come.
  co_await MyDialog::shared->ShowDialogOK(TextOf(
      restored == Restored::kYes ? Etc().restoreSuccess : Etc().purchaseIsCompletedTheItemHasArrivedAtTheMailBox));
  co_return true;
}

Routine<bool> GrantPurchasesLeftPending() {
  std::vector<platform::Product> pending = Purchaser::Instance().GetPendingProducts();
  if (pending.empty()) co_return true;
  co_return co_await GrantPendingPurchases(NewestFirst(pending), Restored::kNo);
}

}  // namespace orchard
