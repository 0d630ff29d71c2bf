// How any screen opens the panel that spends gems on a refill.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace orchard {

enum class RefillType {
  Normal,  // story tickets
  Affection,
  Trust,
  Mission,
  EventAffrction,
  EventMission,
  MiniGame,
  Event,  // only asks whether to pay for joining an event again
};

struct RefillRequest {
  RefillType type = RefillType::Normal;
  // For the two kinds of affection: the points that the next scenario requires.
  int limit = 0;
  // Runs after a refill, just before the panel closes. For `Event`, it runs when the player agrees.
  std::function<void()> onRefilled;
  // For `Event`: its two lines and, unless empty, the caption of its button.
  std::string text;
  std::string text2;
  std::string decideText;
};

// Shows the panel over the active screen. The returned pop-up is active until it is closed. The caller opens the gem
// shop instead for a player without gems.
Object& OpenRefill(RefillRequest request);
// The same, ending when the panel has closed: true after a refill, or when the player agreed to `Event`.
Routine<bool> AskRefill(RefillRequest request);

}  // namespace orchard
