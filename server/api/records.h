// The pieces of answers that several endpoints share.
#pragma once

#include "server/api/handlers.h"

namespace orchard::server {

// The names that main stories and events give to the same things.
struct StoryKeys {
  const char* story;
  const char* stage;
  const char* scenario;
};
constexpr StoryKeys kMainKeys{"storyID", "stageID", "scenarioID"};
constexpr StoryKeys kEventKeys{"eventStoryID", "eventStageID", "eventScenarioID"};

// The title, route texts and choices of a scenario or side story.
Json ScriptRecord(const Call& call, const Script& script);
Json ScenarioRecord(const Call& call, const Place& place, const StoryKeys& keys);
// A story with its stages and endings.
Json StoryRecord(const Call& call, const Story& story, const StoryKeys& keys);
Json EndsRecord(const Call& call, const Story& story, const char* titleKey);
// The position in a story, its points and its next scenarios; the id of the last one is left to the caller.
Json ProgressRecord(const Call& call, const Story& story, const StoryKeys& keys);
Json RouteRecord(const Call& call, const Story& route);
Json EventTimeRecord(const Call& call, const Event& event);

// Finishes the scenario with the form's route and choice.
Outcome FinishAsPosted(const Call& call, const Place& place);
Json FinishRecord(const Call& call, const Story& story, const Outcome& outcome, const StoryKeys& keys);
Json StillRecord(const Call& call, const Still& still);
Json TipRecord(const Call& call, const Tip& tip);

Json ItemRecord(const Call& call, const Gift& gift);
// A present without its id and dates.
Json GiftRecord(const Call& call, const Gift& gift);
// A present that was just sent, with its id as a number.
Json SentPresentRecord(const Call& call, const Present& present);

// The stress-check categories that would earn hearts now.
Json RewardedChecks(const Call& call);

}  // namespace orchard::server
