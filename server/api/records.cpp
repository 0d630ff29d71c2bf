/*
 * Turns catalogue entries and the state of the account into the JSON pieces of which endpoints
 * make their answers. Small records are built into larger ones: a scenario joins its script to its
 * gate, and a present wraps its item. The keys passed in let one function serve both main stories
 * and events. Records show the account as it stands, so an endpoint that changes it does so before
 * it builds them.
 */
#include "server/api/records.h"

#include "server/rules/events.h"
#include "server/rules/reading.h"

namespace orchard::server {
namespace {

// Indexes count from 0 and the names from 1: Key("route", 0, "ScenarioData") gives
// route1ScenarioData.
std::string Key(const char* prefix, std::size_t index, const char* suffix) {
  return prefix + std::to_string(index + 1) + suffix;
}

// Every requirement is spelled out, because the game never opens a gate whose requirement is absent.
Json GateRecord(const Scenario& scenario, const StoryKeys& keys) {
  Json gate = {{keys.scenario, scenario.id},
               {"stage", scenario.stage},
               {"story", scenario.position},
               {"requiredTicket", scenario.tickets}};
  for (std::size_t i = 0; i < 2; ++i) {
    // A scenario with one route still gets the route2 keys, both with 0.
    const bool exists = i < scenario.routes.size();
    gate[Key("route", i, "RequiredStoryPoint")] = exists ? scenario.routes[i].storyPoints : 0;
    gate[Key("route", i, "RequiredMissionPoint")] = exists ? scenario.routes[i].missionPoints : 0;
  }
  return gate;
}

Json NextRecord(const Call& call, const Story& story, const StoryKeys& keys) {
  return ListOf(NextScenarios(call.account, story), [&](const Scenario* next) { return GateRecord(*next, keys); });
}

}  // namespace

Json ScriptRecord(const Call& call, const Script& script) {
  Json record = {
      {"title", call.Say(script.title)}, {"afterChoiceScenarioData", call.Say(script.after)}, {"routeChoice", 1}};
  // Here only the routes and choices that exist get keys, unlike in the gate, which fills in both
  // routes.
  for (std::size_t i = 0; i < script.routes.size(); ++i) {
    record[Key("route", i, "ScenarioData")] = call.Say(script.routes[i].script);
    record[Key("route", i, "ScenarioDescription")] = call.Say(script.routes[i].description);
  }
  for (std::size_t i = 0; i < script.choices.size(); ++i) {
    record[Key("choice", i, "Item")] = call.Say(script.choices[i].text);
    record[Key("choice", i, "ScenarioData")] = call.Say(script.choices[i].script);
    record[Key("choice", i, "GetStoryPoint")] = script.choices[i].points;
  }
  return record;
}

Json ScenarioRecord(const Call& call, const Place& place, const StoryKeys& keys) {
  Json record = Merged(ScriptRecord(call, *place.scenario), GateRecord(*place.scenario, keys));
  // The gate names the scenario but not its story, so the story's id is added from the place.
  record[keys.story] = place.story->id;
  return record;
}

Json StoryRecord(const Call& call, const Story& story, const StoryKeys& keys) {
  const auto describe = [&](const Stage& stage) -> Json {
    return {{keys.stage, stage.id},
            {"stage", stage.stage},
            {"stageTitle", call.Say(stage.title)},
            {"cleared", HasCleared(call.account, stage)}};
  };
  return {{keys.story, story.id},
          {"storyTitle", call.Say(story.title)},
          {"firstScenarioID", story.First().id},
          {"enable", 1},
          {"ends", EndsRecord(call, story, "entTitle")},
          {"stages", ListOf(story.stages, describe)}};
}

Json EndsRecord(const Call& call, const Story& story, const char* titleKey) {
  // Ordinary stages give an empty result, and only endings are described. The title goes under the
  // key that the caller names, which is entTitle in StoryRecord.
  return ListOf(story.stages, [&](const Stage& stage) -> Json {
    if (!stage.IsEnding()) return {};
    // An ending without a picture is known by its stage's id instead.
    return {{"endID", stage.picture.empty() ? stage.id : stage.picture},
            {titleKey, call.Say(stage.title)},
            {"endType", stage.EndType()},
            {"presentID", TextOrNull(stage.present)},
            {"cleared", HasCleared(call.account, stage)}};
  });
}

Json ProgressRecord(const Call& call, const Story& story, const StoryKeys& keys) {
  const Progress progress = ProgressIn(call.account, story);
  Json record = {{keys.story, story.id},
                 {"currentStoryPoint", progress.storyPoints},
                 {"currentMissionPoint", progress.missionPoints},
                 {"nextScenarios", NextRecord(call, story, keys)}};
  // When the last scenario is not found in this story, stage and story are left out rather than
  // sent as 0.
  if (const Scenario* last = story.FindScenario(progress.lastScenario)) {
    record.update({{"stage", last->stage}, {"story", last->position}});
  }
  return record;
}

Json RouteRecord(const Call& call, const Story& route) {
  return {{"eventStoryID", route.id},
          {"storyTitle", call.Say(route.title)},
          {"imagePath", route.picture},
          {"characterIDs", route.characters}};
}

Json EventTimeRecord(const Call& call, const Event& event) {
  const Time rest = RestTime(call, event);
  // The status follows from the rest: 0 means end, and anything above it playing.
  return {{"status", rest > 0 ? "playing" : "end"}, {"restTime", rest}};
}

Outcome FinishAsPosted(const Call& call, const Place& place) {
  // A missing route counts as route 1. A missing choice becomes 0, which lies outside the range of
  // posted choices and so stands for none.
  const int route = call.Has("route") ? call.Number("route", 1, 2) : 1;
  const int choice = call.Has("choice") ? call.Number("choice", 1, 3) : 0;
  return FinishScenario(call, place, route, choice);
}

Json FinishRecord(const Call& call, const Story& story, const Outcome& outcome, const StoryKeys& keys) {
  // Points and next scenarios come from the account, so FinishScenario must have run before this;
  // built earlier, the record would show the state before the reading.
  Json record = {{keys.story, story.id},
                 {"firstScenarioID", story.First().id},
                 {"currentStoryPoint", ProgressIn(call.account, story).storyPoints},
                 {"nextScenarios", NextRecord(call, story, keys)}};
  // With 0 there is no present to name, and the key is absent.
  if (outcome.clearPresent != 0) record["clearPresentID"] = std::to_string(outcome.clearPresent);
  return record;
}

Json StillRecord(const Call& call, const Still& still) {
  return {{"stillID", still.id}, {"title", call.Say(still.title)}, {"imagePath", still.picture}};
}

Json TipRecord(const Call& call, const Tip& tip) {
  return {{"tipsID", tip.id},
          {"title", call.Say(tip.title)},
          {"content", call.Say(tip.content)},
          {"characterIDs", tip.characters}};
}

Json ItemRecord(const Call& call, const Gift& gift) {
  return {{"itemMID", gift.ItemID()},
          {"itemName", call.Say(gift.title)},
          {"itemDescription", call.Say(gift.description)},
          {"itemImagePath", gift.picture},
          {"itemSideStoryID", TextOrNull(gift.sideStory)},
          {"amount", gift.Amount()}};
}

Json GiftRecord(const Call& call, const Gift& gift) {
  return {{"presentTitle", call.Say(gift.title)},
          {"presentDescription", call.Say(gift.description)},
          {"presentImagePath", gift.picture},
          {"items", Json::array({ItemRecord(call, gift)})}};
}

Json SentPresentRecord(const Call& call, const Present& present) {
  return Merged(GiftRecord(call, Get(call.catalogue.presents, present.gift)),
                {{"presentID", present.id}, {"sendingDate", FormatTime(present.sentAt)}});
}

Json RewardedChecks(const Call& call) {
  return ListOf(call.catalogue.checks, [&](const CheckCategory& check) {
    // A null result stands for a category that pays nothing or has paid already. Store in the
    // stress check fills paidChecks, so a category leaves this list after its first stored result.
    return check.hearts > 0 && !call.account.paidChecks.contains(check.id) ? Json(check.id) : Json();
  });
}

}  // namespace orchard::server
