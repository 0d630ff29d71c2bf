// Posts to the social network. The first post about the game earns a present.
#pragma once

#include "engine/scene/component.h"
#include "platform/sharing.h"

namespace orchard {

class TwitterAction : public Component {
 public:
  std::string shareTitle;
  std::vector<std::string> shareTag;

  // Both are ignored while a post is being prepared.
  void TweetActionScreenShot() { Start(ScreenShot()); }
  void TweetActionTweetOnly() { Start(TweetOnly()); }

 private:
  void OnCreate() override;

  Routine<> ScreenShot();
  Routine<> TweetOnly();
  Routine<platform::ShareOutcome> Compose(std::string image);
  Routine<> IncentiveReceive();

  bool isShoot = false;
};

}  // namespace orchard
