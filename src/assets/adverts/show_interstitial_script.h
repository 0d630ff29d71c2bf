// Shows the advert between stories that the stop-over hub marked as due.
#pragma once

#include "engine/scene/component.h"

namespace orchard {

class ShowInterstitialScript : public Component {
 public:
  static ShowInterstitialScript& Instance();

  // It waits for a story screen and a loaded advert.
  bool isShowInterstitial = false;

  void LoadInterstitial();
  bool IsReady() const;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  Routine<> ShowInterstitialDialog();
};

}  // namespace orchard
