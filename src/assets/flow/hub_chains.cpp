/*
 * Reports what has just been played, then requests what the destination shows, and turns the
 * answers into an Onward for the hub. ChainOf picks the chain by the destination's name. The play
 * flags and pending posts are shared state that decides which reports are due, and a request that
 * goes unanswered ends its chain as failed.
 */
#include "assets/flow/hub_chains.h"

#include <map>

#include "assets/flow/steps.h"
#include "core/answer_queries.h"
#include "core/qarv_main_system.h"

namespace orchard::hub {

using namespace QARVMainSystem;
using namespace steps;

namespace {

// Counts as done, without a request, unless a side story is being played and its start is known;
// only then is sideStoryStart dereferenced.
Step FinishStartedSideStory() {
  co_return !isSideStoryPlay || !sideStoryStart || co_await FinishSideStory(sideStoryStart->sideStoryID);
}

Step EndEventScenario() {
  co_return !isEventStoryPlay || eventScenarioEnd_Post.scenarioID.empty() ||
      co_await Report("event/scenario/end", eventScenarioEnd_Post);
}

Chain TopStopover() {
  if (!isSideStoryPlay) co_return Onward::Load();
  const bool answered =
      co_await FinishSideStory(sideStoryFinish_Post.sideStoryID) && co_await Fetch({"user/sidestory/get"}, OK_RETRY);
  // Cleared even when a request failed, so the next pass through Top loads at once instead of
  // reporting again.
  isSideStoryPlay = false;
  co_return Onward::LoadIf(answered);
}

Chain GachaChain() { co_return Onward::LoadIf(co_await FinishStartedSideStory()); }

Chain ScenarioAlbumChain() {
  if (!co_await FinishStartedSideStory()) co_return Onward::Failed();
  // Runs only once the report was answered, and before the lists are fetched; calling an empty
  // std::function would throw.
  if (isSideStoryPlay && onAlbumSideStoryRead) onAlbumSideStoryRead();
  co_return Onward::LoadIf(co_await Fetch(
      {"user/story/get", "user/storystatus/get", "user/sidestory/get", "user/mentaltips/get"}, OK_RETRY));
}

Chain EventRouteStopover() {
  if (!co_await EndEventScenario() || !co_await Fetch({"event/get"}, YESNO)) co_return Onward::Failed();
  if (!GetJoiningEvent()) co_return Onward::Baseless();
  if (!co_await AskAboutEvent("event/status", OK_RETRY)) co_return Onward::Failed();
  co_return co_await UnlessEventIsOver();
}

Chain ContinueEventRoute() {
  // No next scenario means the route is finished, one is started at once, and two or more lead to
  // the choice of a route. Both flags are set anew on every call.
  const auto next = GetEventNextScenarios();
  isEventEndRouteClear = next.empty();
  isEventEndRouteSelect = next.size() > 1;
  if (isEventEndRouteClear)
    co_return Onward::LoadIf(co_await Fetch({"user/present/get"}, OK_RETRY), "EventEndingAfter");
  if (isEventEndRouteSelect)
    co_return Onward::LoadIf(co_await AskAboutEvent("event/end/get", OK_RETRY), "EventEndRoute");
  co_return Onward::LoadIf(co_await StartEventScenario(next.front().eventScenarioID, OK_RETRY));
}

Chain EventMainStopover() {
  if (!co_await EndEventScenario()) co_return Onward::Failed();
  if (!GetJoiningEvent()) co_return Onward::Baseless();
  if (!co_await AskAboutEvent("event/status", OK_RETRY) || !co_await AskAboutEvent("event/reward/status", OK_RETRY)) {
    co_return Onward::Failed();
  }
  // The route's own requests run before the time check. A decision to load, such as EventEndRoute,
  // stands only while the event lasts; otherwise it becomes a redirect to MyPage.
  const Onward onward = co_await ContinueEventRoute();
  if (onward.kind != Onward::Kind::kLoad) co_return onward;
  co_return co_await UnlessEventIsOver(onward);
}

const std::map<std::string, Chain (*)()> kChains{
    {"Top", TopStopover},
    {"MyPage", HomeStopover},
    {"Gacha", GachaChain},
    {"ScenarioAlbum", ScenarioAlbumChain},
    {"EventRoute", EventRouteStopover},
    {"EventMain", EventMainStopover},
};

}  // namespace

Chain ChainOf(std::string destination, bool scenarioEnded) {
  // Kept out of the table because its chain takes an argument, while those in the table take none.
  if (destination == "Story") co_return co_await StoryChain(scenarioEnded);
  if (kChains.contains(destination)) co_return co_await kChains.at(destination)();
  co_return Onward::Load();
}

}  // namespace orchard::hub
