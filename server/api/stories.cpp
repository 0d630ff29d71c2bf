// The main stories.
#include "server/api/records.h"
#include "server/rules/reading.h"

namespace orchard::server {
namespace {

Place PostedScenario(const Call& call) {
  const Place place = call.catalogue.LocateScenario(call.Field("scenarioID"));
  // LocateScenario can return event scenarios as well. They are turned away because the endpoints
  // here answer with the keys of main stories.
  if (place.event) throw Refusal(Status::NotFound, "the scenario belongs to an event");
  return place;
}

const Stage& PostedStage(const Call& call) {
  const std::string stageID = call.Field("stageID");
  // A stage is posted without its story, so the stories are searched in turn and the first match
  // is taken. The result refers into the catalogue and is not a copy.
  for (const Story& story : call.catalogue.stories) {
    if (const Stage* stage = Find(story.stages, stageID)) return *stage;
  }
  throw Refusal(Status::NotFound, "unknown stage " + stageID);
}

Json ReadRoutesRecord(const Account& account, const Scenario& scenario) {
  return {{"readRoute1", HasReadRoute(account, scenario, 1)}, {"readRoute2", HasReadRoute(account, scenario, 2)}};
}

Json StageStatusRecord(const Account& account, const Stage& stage) {
  const auto describe = [&](const Scenario& scenario) -> Json {
    return {{"scenarioID", scenario.id}, {"story", scenario.position}, {"read", HasRead(account, scenario)}};
  };
  return {{"stageID", stage.id}, {"stage", stage.stage}, {"scenarios", ListOf(stage.scenarios, describe)}};
}

}  // namespace

Json StoryGet(Call& call) {
  const auto describe = [&](const Story& story) {
    return Merged(StoryRecord(call, story, kMainKeys), {{"characterID", story.character}});
  };
  return {{"stories", ListOf(call.catalogue.stories, describe)}};
}

Json StageGet(Call& call) {
  const auto describe = [&](const Scenario& scenario) {
    return Merged(ReadRoutesRecord(call.account, scenario),
                  {{"scenarioID", scenario.id}, {"title", call.Say(scenario.title)}, {"story", scenario.position}});
  };
  return {{"scenarios", ListOf(PostedStage(call).scenarios, describe)}};
}

Json StoryStatusGet(Call& call) {
  const auto describe = [&](const Story& story) -> Json {
    return {
        {"storyID", story.id},
        {"stages", ListOf(story.stages, [&](const Stage& stage) { return StageStatusRecord(call.account, stage); })}};
  };
  return {{"scenarioData", ListOf(call.catalogue.stories, describe)}};
}

Json ScenarioStart(Call& call) {
  const Place place = PostedScenario(call);
  StartScenario(call, place);
  return Merged(ScenarioRecord(call, place, kMainKeys), ReadRoutesRecord(call.account, *place.scenario));
}

Json ScenarioFinish(Call& call) {
  const Place place = PostedScenario(call);
  // This must come before the rest, which describes its outcome and reads the account as the
  // finish has left it.
  const Outcome outcome = FinishAsPosted(call, place);
  Json answer = FinishRecord(call, *place.story, outcome, kMainKeys);
  answer["still"] =
      ListOf(outcome.stills, [&](const std::string& id) { return StillRecord(call, Get(call.catalogue.stills, id)); });
  // An outcome whose tip is not in the catalogue gives an answer without the tips key.
  if (const Tip* tip = Find(call.catalogue.tips, outcome.tip)) answer["tips"] = TipRecord(call, *tip);
  // A story has ended when the scenario's stage is an ending and nothing follows; while
  // nextScenarios has an entry, even an ending does not count. FindStage is followed without a
  // test, so the scenario's stage must exist in its story.
  const bool ended = place.story->FindStage(place.scenario->stage)->IsEnding() && answer["nextScenarios"].empty();
  // The checks that earn hearts are offered only at the end; otherwise the key holds an empty
  // array.
  answer["insentiveAvailableChecks"] = ended ? RewardedChecks(call) : Json::array();
  return answer;
}

}  // namespace orchard::server
