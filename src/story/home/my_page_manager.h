// The pop-ups that wait for the player at home: an ending, a tip, hearts to earn, and the review prompt.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

class MyPageManager : public Component {
 public:
  Handle<Object> StressCheckRecoveryPOP;

 private:
  void OnStart() override { Start(ShowPopUps()); }

  Routine<> ShowPopUps();
  void ShowDueIncentive();
  Routine<> AskForReview();
};

}  // namespace orchard
