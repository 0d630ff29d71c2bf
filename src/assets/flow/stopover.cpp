/*
 * Runs one visit to the hub. Decide works out an outcome for the destination in nextScene and is
 * asked again for as long as it redirects; then the screen is loaded behind the gauge and the hub
 * unloads itself. An outcome that cannot be loaded ends on "Top". Other code passes its wishes in
 * through static fields, and those meant for one visit are reset as they are read.
 */
#include "assets/flow/stopover.h"

#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/flow/change_scene_async.h"
#include "assets/flow/hub_chains.h"
#include "assets/flow/steps.h"
#include "core/application_manager.h"
#include "core/play/play_request.h"
#include "core/qarv_main_system.h"
#include "engine/base/log.h"

namespace orchard {
namespace {

// One run of the hub, up to the end of the destination's chain.
Chain Decide(std::string destination, bool scenarioEnded) {
  // The exchange restores true, so clearing the flag spares the way back for one run only.
  if (std::exchange(Stopover::isChangeSceneAsyncResetReturnScene, true)) ChangeSceneAsync::ResetReturnScene();
  MyAssetBundleManager::LoadedDataCacheClear();
  if (destination == "MyPage") co_await ApplicationManager::Instance().TimeCheckRoutine();
  // The order matters: an outdated app sends no acts, and kept acts go out before the chain
  // fetches progress that depends on them.
  if (co_await steps::CheckVersion() != steps::Version::kAccepted || !co_await steps::SendKeptActs() ||
      !co_await steps::Fetch({"user/adblock/check"}, OK_RETRY)) {
    co_return Onward::Failed();
  }
  const Onward onward = co_await hub::ChainOf(destination, scenarioEnded);
  co_return onward.kind == Onward::Kind::kBaseless ? Onward::Redirect("MyPage") : onward;
}

// What was asked for a play that will not come must not shape the next one.
void DropPendingPlay() {
  PlayRequest::advReturn = PlayRequest::playByName = PlayRequest::isStillRePlay = false;
  PlayRequest::isNormalPlay = true;
  PlayRequest::replayLabel = PlayRequest::returnScene = "";
}

}  // namespace

void Stopover::OnStart() {
  ShowPercent(0);
  if (!std::exchange(nowloading, false) && NowLoading) NowLoading->SetActive(false);
  Start(StopOverFunc());
}

Routine<> Stopover::StopOverFunc() {
  const InputPause pause;
  // Read once, before the loop, so redirects see the same value. StoryChain empties its report
  // when it sends it, so a second pass does not send it again.
  const bool ended = std::exchange(scenarioEnded, false) && !PlayRequest::isPeep;
  Onward onward;
  do {
    onward = co_await Decide(nextScene, ended);
    // An outcome without a name means the destination stays as it was.
    if (!onward.scene.empty()) nextScene = onward.scene;
  } while (onward.kind == Onward::Kind::kRedirect);

  if (!screens::Exists(nextScene)) {
    log::Error("The hub cannot go to \"{}\": there is no such screen", nextScene);
  } else if (onward.kind == Onward::Kind::kLoad && co_await steps::Fetch({"user/status"}, OK_RETRY)) {
    QARVMainSystem::StoryGaugeRecoverTimeCheck();
    QARVMainSystem::MiniGameGaugeRecoverTimeCheck();
    co_return co_await LoadDestination(std::move(onward.companion));
  }
  // The hub has no controls, so whatever goes wrong ends on the title.
  onward = {};
  DropPendingPlay();
  nextScene = "Top";
  co_await LoadDestination({});
}

Routine<> Stopover::LoadDestination(ScreenLoad companion) {
  ScreenLoad load = LoadHeld({.scene = nextScene, .companion = companion});
  while (!IsReady(load)) {
    ShowPercent(static_cast<int>(load.Progress() * 100));
    co_await NextFrame();
  }
  ShowPercent(100);
  // Cleared only now, because StopOverFunc needs it at the start of the visit.
  PlayRequest::isPeep = false;
  co_await NextFrame();
  // The companion is let in ahead of the main screen, and the hub stays until that screen has
  // finished loading.
  companion.AllowActivation();
  load.AllowActivation();
  co_await load;
  screens::Unload("Stopover");
}

}  // namespace orchard
