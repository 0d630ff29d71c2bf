// Restores earlier purchases, which only Apple's store can do.
#pragma once

#include "core/store/purchaser.h"
#include "economy/gem_shop/purchase_manager.h"

namespace orchard {

class NonConsumableRestore : public Component {
 public:
  // Why the last restore did not start. A refusal shows nothing.
  static inline Purchaser::BuyFailureReason failureReason = Purchaser::BuyFailureReason::None;

  Handle<PurchaseManager> purchaseManager;

  void Restore();

 private:
  void OnLateUpdate() override;
  void Success(const platform::Product* product);
  Routine<> SuccessRoutine();
  // Ends a restore that found nothing to grant.
  static Routine<> fadeOutRoutine();

  // Restored and not granted yet; the last comes first.
  std::vector<platform::Product> routineList;
  bool isProcessing = false;
};

}  // namespace orchard
