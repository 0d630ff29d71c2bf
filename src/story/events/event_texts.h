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
// How much of its present stage a route has been read: "66%".
std::string RouteProgressText(const QARVMainSystem::EventStatusScenarioStatus& route);

}  // namespace orchard
