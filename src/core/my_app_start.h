// Starts the advert network, and tells it when the application pauses.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace orchard {

class MyAppStart : public Component {
 public:
  static void Init();
  // Stable for one player; no credential can be learned from it. Purchases carry it as their payload.
  static std::string UniqueUserId();

 private:
  void OnPause(bool paused) override;
};

}  // namespace orchard
