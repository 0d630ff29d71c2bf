// The list of events, joining and leaving, and what an event holds.
#include "server/rules/events.h"

#include "server/api/records.h"
#include "server/rules/reading.h"

namespace orchard::server {
namespace {

// How far the most advanced route has come.
int PercentPlayed(const Account& account, const Event& event) {
  // Stays 0 when no route counts, which is also the answer for a player who has read nothing.
  std::size_t best = 0;
  for (const Story& route : event.routes) {
    const Scenario* last = route.FindScenario(ProgressIn(account, route).lastScenario);
    // A prologue never counts, however far it has been read.
    if (!last || route.IsPrologue()) continue;
    const Stage& own = *route.FindStage(last->stage);
    // On an ending stage the route is measured against that very ending, otherwise against its
    // last stage. So finishing any ending gives 100, even where another ending has a longer path.
    const Stage& final = own.IsEnding() ? own : route.stages.back();
    // Multiplies before dividing, as these are whole numbers: 3 scenarios on the path so far out
    // of 8 give 300 / 8 = 37, while 3 / 8 first would give 0. The final stage must hold a
    // scenario.
    best = std::max(best, 100 * route.PathTo(*last).size() / route.PathTo(final.scenarios.back()).size());
  }
  return static_cast<int>(best);
}

// Describes one event for the list. An event that is not running has a time limit of 0 and counts
// as played for everyone, while for a running one "played" depends on the account. The limit is
// the full playing time, not what remains of it.
Json EventRecord(const Call& call, const Event& event) {
  std::string pictures;
  // The separator goes before every picture but the first, so two pictures a and b become "a;b"
  // with nothing trailing.
  for (const std::string& picture : event.pictures) pictures += (pictures.empty() ? "" : ";") + picture;
  return {{"eventID", event.id},
          {"title", call.Say(event.title)},
          {"description", call.Say(event.description)},
          {"limitTime", event.running ? event.playDays * kDay : 0},
          {"characterIDs", ListOf(event.routes, [](const Story& route) { return route.characters; })},
          {"eventMainImages", pictures},
          {"needCoin", event.rejoinGems},
          {"progress", PercentPlayed(call.account, event)},
          {"status", HasJoined(call.account, event) ? 1 : 0},
          {"played", !event.running || call.account.playedEvents.contains(event.id)},
          {"inTime", event.running}};
}

// Once the event is not running, every scenario is readable, read before or not; while it runs,
// only those that the player has read.
Json AlbumStageRecord(const Call& call, const Event& event, const Stage& stage) {
  const auto describe = [&](const Scenario& scenario) -> Json {
    return {{"eventScenarioID", scenario.id},
            {"title", call.Say(scenario.title)},
            {"stage", scenario.stage},
            {"story", scenario.position},
            {"readable", !event.running || HasRead(call.account, scenario)}};
  };
  return {{"eventStageID", stage.id},
          {"stage", stage.stage},
          {"stageTitle", call.Say(stage.title)},
          {"scenarios", ListOf(stage.scenarios, describe)}};
}

}  // namespace

Json EventGet(Call& call) {
  return {{"events", ListOf(call.catalogue.events, [&](const Event& event) { return EventRecord(call, event); })}};
}

Json EventStart(Call& call) {
  const Event& event = call.Named("eventID", call.catalogue.events);
  // Too few gems is a normal answer, not a refusal: the game gets "short coin" and an empty list
  // of routes.
  if (!JoinEvent(call, event)) return {{"accept", "short coin"}, {"selectableStories", Json::array()}};
  const auto describe = [&](const Story& route) {
    // Where both records share a key, the one from the story record wins, since `Merged`
    // overwrites with its second argument.
    return Merged(RouteRecord(call, route), StoryRecord(call, route, kEventKeys));
  };
  return Merged(Accepted(), {{"selectableStories", ListOf(event.routes, describe)}});
}

Json EventEnd(Call& call) {
  // `LeaveEvent` is not told which event to leave, so this check keeps a call that names another
  // event from ending the joined one. A repeated call finds nothing to leave and is accepted all
  // the same.
  if (HasJoined(call.account, call.Named("eventID", call.catalogue.events))) LeaveEvent(call);
  return Accepted();
}

Json EventEndGet(Call& call) {
  const Event& event = call.Named("eventID", call.catalogue.events);
  // Reads the first scenario of the stage unchecked, so each stage must hold at least one.
  const auto describeStage = [&](const Stage& stage) -> Json {
    return {{"stageID", stage.id},
            {"title", call.Say(stage.title)},
            {"cleared", HasCleared(call.account, stage)},
            {"firstScenarioID", stage.scenarios.front().id}};
  };
  const auto describe = [&](const Story& route) {
    return Merged(RouteRecord(call, route),
                  {{"stages", ListOf(route.stages, describeStage)}, {"ends", EndsRecord(call, route, "endTitle")}});
  };
  return Merged(
      EventTimeRecord(call, event),
      {{"eventID", event.id}, {"title", call.Say(event.title)}, {"eventStories", ListOf(event.routes, describe)}});
}

Json EventReadGet(Call& call) {
  const Event& event = call.Named("eventID", call.catalogue.events);
  const auto describe = [&](const Story& route) {
    const Json stages = ListOf(route.stages, [&](const Stage& stage) { return AlbumStageRecord(call, event, stage); });
    return Merged(RouteRecord(call, route), {{"stages", stages}});
  };
  // Despite the key, the list has one entry for each route of the single event asked for.
  return {{"events", ListOf(event.routes, describe)}};
}

}  // namespace orchard::server
