// What the bars suggest on the home screen: to read on, or to buy gems.
#pragma once

#include <optional>

#include "core/qarv_main_system.h"
#include "engine/scene/screens.h"

namespace orchard {

inline bool IsAtHome() { return screens::ActiveName() == "MyPage"; }

// A ticket or a gem is left. Absent when there is no ticket and the gems are unknown; a hint then stays as it is.
inline std::optional<bool> CanAffordStory() {
  using namespace QARVMainSystem;
  if (storyGauge > 0) return true;
  if (!userStatus || !userStatus->coin) return std::nullopt;
  return *userStatus->coin > 0;
}

}  // namespace orchard
