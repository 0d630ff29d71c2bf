#include "story/events/event_texts.h"

#include "core/answer_queries.h"
#include "core/system_text_manager.h"
#include "engine/base/date_time.h"
#include "engine/base/strings.h"

namespace orchard {
namespace {

std::string Filled(const SystemLanguage& entry, int seconds) {
  const auto span = TimeSpan::FromSeconds(seconds);
  std::string text = ReplaceAll(TextOf(entry), "[days]", std::to_string(span.Days()));
  text = ReplaceAll(text, "[hours]", std::to_string(span.Hours()));
  return ReplaceAll(text, "[minutes]", std::to_string(span.Minutes()));
}

}  // namespace

std::string DurationText(int seconds) {
  return Filled(TimeSpan::FromSeconds(seconds).Days() > 0 ? Etc().daysHours : Etc().hoursMinutes, seconds);
}

std::string TimeLeftText(int seconds) { return TextOf(Etc().remainingTime) + " " + DurationText(seconds); }

std::string EventTimeText(const QARVMainSystem::QARVEvent& event) {
  return event.status == 0 ? Filled(Etc().hoursAvailableDaysHours, event.limitTime.value_or(0))
                           : Filled(Etc().remainingHoursDaysHours, QARVMainSystem::GetEventCurrentRestTime());
}

std::string RouteProgressText(const QARVMainSystem::EventStatusScenarioStatus& route) {
  const auto read = static_cast<float>(route.story.value_or(0));
  const auto all = static_cast<float>(route.currentStageStoryCount.value_or(0));
  return std::to_string(all > 0 ? static_cast<int64_t>(read / all * 100) : 0) + "%";
}

}  // namespace orchard
