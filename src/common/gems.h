// Whether the player can pay.
#pragma once

#include "core/answers.h"

namespace orchard {

// False while the balance is unknown: the server then decides.
inline bool LacksGems(int price) {
  const auto& status = QARVMainSystem::userStatus;
  return status && status->coin && *status->coin < price;
}

}  // namespace orchard
