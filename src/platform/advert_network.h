// The advert network. Its notices come on the main thread, in a later frame.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/signal.h"

namespace orchard::platform {

enum class AdvertNotice { kOpened, kRewarded, kClicked, kEnded, kClosed, kShowFailed };

class AdvertNetwork {
 public:
  virtual ~AdvertNetwork() = default;

  virtual void Initialize(const std::string& appKey, const std::string& userID) = 0;
  virtual void SetPaused(bool paused) = 0;

  virtual bool RewardedAvailable() const = 0;
  // Without a placement, the network's default one.
  virtual void ShowRewarded(const std::optional<std::string>& placement) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool InterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  Signal<AdvertNotice> rewardedNotice;
  Signal<AdvertNotice> interstitialNotice;
};

}  // namespace orchard::platform
