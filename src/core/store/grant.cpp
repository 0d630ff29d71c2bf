#include "core/store/grant.h"

#include "core/my_web_request.h"
#include "core/qarv_main_system.h"
#include "core/store/purchaser.h"
#include "engine/base/log.h"

namespace orchard {
namespace {

Wait Confirmed(platform::Product product) {
  return Until([product = std::move(product)] { return Purchaser::Instance().ConfirmPendingPurchase(product); });
}

}  // namespace

std::string GetPresentIDFromProductID(const platform::Product& product) {
  using namespace QARVMainSystem;
  const PurchaseProduct* listed = FindBy(purchaseProducts, &PurchaseProduct::StoreProductId, product.definition.id);
  return listed ? listed->ItemId : "";
}

Routine<Grant> GrantPurchase(platform::Product product) {
  const std::string& id = product.definition.id;
  const std::string presentID = GetPresentIDFromProductID(product);
  if (presentID.empty()) {
    log::Warning("The store delivered \"{}\", which has no present", id);
    co_return Grant::kUnknownProduct;
  }
  if (product.definition.type == platform::ProductType::kNonConsumable &&
      !QARVMainSystem::CheckNonConsumableRestore(id)) {
    co_await Confirmed(product);
    co_return Grant::kAlreadyOwned;
  }

  const auto added =
      co_await MyWebRequest::Post("user/present/add", OK_RETRY, Form{{"presentID", presentID}}.WithLang());
  if (!added.answered) co_return Grant::kFailed;
  co_await Confirmed(product);
  // The server expects the blank after "amount". The present has arrived whatever becomes of this entry.
  co_await MyWebRequest::Post("storeitem/log/add", OK_RETRY, Form{{"storeItemID", id}, {"amount ", 1}});
  co_return Grant::kGranted;
}

}  // namespace orchard
