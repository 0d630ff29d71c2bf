// The persistent header: it shows and hides itself at every screen load, and leads back and to the gem shop.
#pragma once

#include <functional>

#include "ui/motion/gauge_mask_script.h"

namespace orchard {

class HeaderManager : public Component {
 public:
  static inline Handle<Object> headerObj;
  // Opens the plain gem shop and returns its pop-up. The launch sets it.
  static inline std::function<Object&()> PurchaseGemsTemplate;

  Handle<Object> IAPSaleIcon;
  Handle<GaugeMaskScript> MiniGameGauge_GaugeMaskScript;
  std::vector<Handle<Object>> retButtons;
  Handle<Object> iapEffect;

  void CheckHeader(std::string_view screen);
  static void ShowPurchaseGems();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void MiniGameGaugeUpdate();
  void UpdateStoryEffect();

  static inline Handle<Object> PurchaseGems;
};

}  // namespace orchard
