/*
 * Shows or hides the header and its back buttons at each screen load, and refreshes the sale tag,
 * the gauge and the gem hint at every update. The gem shop is made at the first request and its
 * handle kept, so a later request shows the same pop-up. The hint is the counterpart of the
 * footer's story effect: it shows at home when a story cannot be afforded.
 */
#include "account/bars/header_manager.h"

#include "account/bars/home_hint.h"
#include "assets/flow/change_scene_async.h"
#include "common/header_hooter_common_script.h"
#include "ui/utilities/visibility.h"

namespace orchard {

void HeaderManager::OnCreate() {
  screens::loaded.Connect(*this, [this](const std::string& screen, LoadMode) { CheckHeader(screen); });
}

void HeaderManager::CheckHeader(std::string_view screen) {
  using namespace HeaderHooterCommonScript;
  SetShown(headerObj, CheckHeaderFooter(screen, Type::Header));
  SetShown(retButtons, ChangeSceneAsync::CheckExistReturnScene());
}

void HeaderManager::ShowPurchaseGems() {
  if (!PurchaseGems && PurchaseGemsTemplate) PurchaseGems = PurchaseGemsTemplate();
  SetShown(PurchaseGems, true);
}

void HeaderManager::OnUpdate() {
  IAPSaleIcon->SetActive(QARVMainSystem::isIAPSale);
  MiniGameGaugeUpdate();
  UpdateStoryEffect();
}

void HeaderManager::MiniGameGaugeUpdate() {
  // Cast before dividing, as 3 of 5 in whole numbers would give 0 instead of 0.6. A value above
  // the maximum just fills the gauge.
  MiniGameGauge_GaugeMaskScript->value =
      Clamp01(static_cast<float>(QARVMainSystem::miniGameGauge) / QARVMainSystem::miniGameGaugeMax);
}

void HeaderManager::UpdateStoryEffect() {
  // While the answer is unknown the two negations cancel out, and the hint stays as it is.
  iapEffect->SetActive(IsAtHome() && !CanAffordStory().value_or(!iapEffect->IsActiveSelf()));
}

}  // namespace orchard
