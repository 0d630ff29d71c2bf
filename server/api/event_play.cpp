// Playing the routes of an event, and earning its rewards.
#include <algorithm>

#include "server/api/records.h"
#include "server/rules/events.h"
#include "server/rules/reading.h"

namespace orchard::server {
namespace {

// Resolves the posted scenario and refuses one that has no event, so callers may dereference the
// `event` of the returned place without a check of their own.
Place PostedEventScenario(const Call& call) {
  const Place place = call.catalogue.LocateScenario(call.Field("scenarioID"));
  if (!place.event) throw Refusal(Status::NotFound, "the scenario belongs to no event");
  return place;
}

// Describes where the player stands on one route. The stage is looked up from the last scenario
// read, not stored by itself.
Json RouteStatusRecord(const Call& call, const Story& route) {
  const Scenario* last = route.FindScenario(ProgressIn(call.account, route).lastScenario);
  // Without a last scenario on this route the player stands at its first stage, so a route needs
  // at least one stage.
  const Stage& stage = last ? *route.FindStage(last->stage) : route.stages.front();
  Json record = Merged(RouteRecord(call, route), ProgressRecord(call, route, kEventKeys));
  record.update({{"currentStageID", stage.id},
                 {"currentStageTitle", call.Say(stage.title)},
                 {"currentStageStoryCount", stage.scenarios.size()}});
  // Left out, not sent as null, until a scenario of the route has been read.
  if (last) record["currentEventScenarioID"] = last->id;
  return record;
}

Json RewardRecord(const Call& call, const Event& event, const Reward& reward) {
  // The remaining time decides the status of a reward not yet earned: "open" while any is left,
  // "failed" once it is zero. An earned reward ignores it.
  const Time rest = RestTime(call, event, reward);
  const char* pending = rest > 0 ? "open" : "failed";
  return {{"rewardID", reward.id},
          {"rewardTitle", call.Say(Get(call.catalogue.presents, reward.present).title)},
          {"imagePath", reward.picture},
          {"rewardType", reward.withinDays > 0 ? "early" : "clear"},
          {"requiredStoryID", reward.route},
          {"requiredRouteType", reward.ending},
          {"rewardStatus", HasEarned(call.account, event, reward) ? "cleard" : pending},  // spelled so on the wire
          {"remainTime", rest}};
}

Json SpecialPresentsRecord(const Call& call, const Outcome& outcome) {
  // In the box's order, each once.
  std::vector<int> ids = outcome.rewardPresents;
  // `unique` drops only neighbours that are equal, so the sort must come first: 7, 3, 7 becomes 3,
  // 7, 7 and then 3, 7.
  std::ranges::sort(ids);
  ids.erase(std::ranges::unique(ids).begin(), ids.end());
  return ListOf(ids, [&](int id) -> Json {
    const std::optional<Present> present = call.presents.Find(id);
    // An id that is not among the player's presents yields null, which `ListOf` leaves out of the
    // answer.
    if (!present) return {};
    return {{"presentID", present->id}, {"presentItemID", Get(call.catalogue.presents, present->gift).ItemID()}};
  });
}

}  // namespace

Json EventStatus(Call& call) {
  const Event& event = call.Named("eventID", call.catalogue.events);
  const Json routes = ListOf(event.routes, [&](const Story& route) { return RouteStatusRecord(call, route); });
  return Merged(EventTimeRecord(call, event), {{"scenarioStatus", routes}});
}

Json EventRewardStatus(Call& call) {
  const Event& event = call.Named("eventID", call.catalogue.events);
  const auto describeRoute = [&](const Story& route) -> Json {
    // A prologue yields null and so never appears among the read results.
    if (route.IsPrologue()) return {};
    return {
        {"eventStoryID", route.id}, {"thumbnail", route.picture}, {"status", HasReachedAnEnding(call.account, route)}};
  };
  const Json rewards = ListOf(event.rewards, [&](const Reward& reward) { return RewardRecord(call, event, reward); });
  return Merged(EventTimeRecord(call, event),
                {{"rewardResults", rewards}, {"readResults", ListOf(event.routes, describeRoute)}});
}

Json EventScenarioStart(Call& call) {
  const Place place = PostedEventScenario(call);
  // The scenario alone determines the event, but the posted event must agree with it, or the call
  // is refused before any record is built.
  if (place.event->id != call.Field("eventID"))
    throw Refusal(Status::NotFound, "the scenario belongs to another event");
  return ScenarioRecord(call, place, kEventKeys);
}

Json EventScenarioEnd(Call& call) {
  const Place place = PostedEventScenario(call);
  const Story& route = *place.story;
  // Comes before the records below, since they are built from its outcome.
  const Outcome outcome = FinishAsPosted(call, place);
  Json answer = Merged(FinishRecord(call, route, outcome, kEventKeys), EventTimeRecord(call, *place.event));
  // Set after the merge, so it replaces any value that the merged records hold under this key.
  answer["specialPresentIDs"] = SpecialPresentsRecord(call, outcome);
  // Only the first still is reported, even if the outcome holds several; with none, the key is
  // absent.
  if (!outcome.stills.empty()) answer["still"] = StillRecord(call, Get(call.catalogue.stills, outcome.stills.front()));
  // Appends to the list already in the answer; if there is none, the JSON library turns the
  // missing value into an array first.
  if (outcome.firstEnding)
    answer["clearReadScenarios"].push_back({{"storyID", route.id}, {"thumbnail", route.picture}});
  return answer;
}

}  // namespace orchard::server
