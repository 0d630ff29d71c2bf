// How the event screens word times and progress.
#pragma once

#include "core/records/event.h"

namespace orchard {

// Days and hours; below a day, hours and minutes.
std::string DurationText(int seconds);
// The same after "time left".
std::string TimeLeftText(int seconds);
// How long an event can be played; once it is joined, how much of that is left.
std::string EventTimeText(const QARVMainSystem::QARVEvent& event);
// The names of the residents whose route it is, from the event's status; empty for a route that names none.
std::string RouteNames(const QARVMainSystem::EventStatusScenarioStatus& route);
std::string RouteNames(const std::string& eventStoryID);
// What earns a reward: whose route, which ending, and whether only in the first days.
std::string RewardConditionText(const QARVMainSystem::EventStatusRewardResult& reward);
// The route's story in the album, and what earns it: reading the route to its end.
std::string ReadRewardTitle(const std::string& eventStoryID);
std::string ReadRewardConditionText();
// How much of its present stage a route has been read: "66%".
std::string RouteProgressText(const QARVMainSystem::EventStatusScenarioStatus& route);

}  // namespace orchard
