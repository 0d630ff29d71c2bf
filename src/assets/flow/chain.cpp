/*
 * Turns a chain's decision into screen loads that are started but held until the caller lets them
 * appear.
 */
#include "assets/flow/chain.h"

#include "core/event_time_limit.h"

namespace orchard {

Chain WithCompanion(std::string companion, std::string scene) {
  Onward onward = Onward::Load(std::move(scene));
  // The handle travels in the result, so whoever receives it can release both screens together.
  onward.companion = screens::LoadHeld(companion, LoadMode::kAdditive);
  while (!IsReady(onward.companion)) co_await NextFrame();
  co_return onward;
}

Chain UnlessEventIsOver(Onward otherwise) {
  if (co_await QARVMainSystem::CheckEventLimitOver()) co_return Onward::Redirect("MyPage");
  co_return otherwise;
}

ScreenLoad LoadHeld(const Onward& onward) {
  return screens::LoadHeld(onward.scene, onward.companion ? LoadMode::kAdditive : LoadMode::kReplace);
}

}  // namespace orchard
