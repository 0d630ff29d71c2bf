// Shows rewarded adverts, and hands each reward to the screen that asked for it.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace orchard {

struct RewardFlags {
  bool showRewordedVideoStart = false;
  bool granted = false;

  // A screen asks once a frame; it is true once for each reward.
  bool TakeGrant() { return std::exchange(granted, false); }
};

// There is one, created at launch, so each notice is handled once.
class ShowRewardedVideoScript : public Component {
 public:
  static inline RewardFlags fragment;
  static inline RewardFlags loginBonus;
  static inline RewardFlags miniGame;

  static ShowRewardedVideoScript& Instance();

  // Input and sound are off until the advert closes. When none is ready, a dialog says so.
  void ShowRewardedVideo(RewardFlags& asker, const std::optional<std::string>& PlacementName = std::nullopt);

 private:
  void OnCreate() override;
};

}  // namespace orchard
