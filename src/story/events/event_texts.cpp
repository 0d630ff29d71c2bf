/*
 * Turns event records into the words the event screens show, in the language in use. Nothing is
 * kept here: each call reads its argument or the joined event's records in QARVMainSystem anew, so
 * a caller that wants a running time has to call again. Times end in TimeLeft or WithTimeLeft, and
 * rewards are worded from the names that RouteNames finds in the event's status.
 */
#include "story/events/event_texts.h"

#include "common/banner_jump.h"
#include "common/look/residents.h"
#include "core/answer_queries.h"
#include "core/system_text_manager.h"
#include "core/written_forms.h"
#include "engine/base/date_time.h"
#include "engine/base/strings.h"

namespace orchard {
namespace {

// The entry's words before its days, then the time as every other time left is written: under a day, hours and
// minutes rather than "0 days".
std::string Filled(const SystemLanguage& entry, int seconds) {
  // An entry like "Left: [days] and more" is cut at "[days]" and the time put there; whatever
  // follows the mark is dropped, since TimeLeft writes its own units. An entry without the mark
  // goes whole to WithTimeLeft.
  const TimeSpan left = TimeSpan::FromSeconds(seconds);
  std::string text = TextOf(entry);
  const size_t days = text.find("[days]");
  if (days == std::string::npos) return WithTimeLeft(std::move(text), left);
  return text.substr(0, days) + TimeLeft(left);
}

constexpr Caption kHappyEnding{"ハッピーエンド", "happy ending", "glückliches Ende", "fin heureuse"};
constexpr Caption kNormalEnding{"ノーマルエンド", "normal ending", "normales Ende", "fin normale"};
constexpr Caption kEarly{"早期達成", "early bonus", "Frühbonus", "bonus précoce"};
constexpr Caption kReadToTheEnd{"ルートを最後まで読む", "read the route to its end", "Route bis zum Ende lesen",
                                "lire la route jusqu’au bout"};
constexpr Caption kAlbumStory{"{name}の物語（アルバム）", "{name}’s story, in the album",
                              "Die Geschichte von {name} im Album", "L’histoire de {name}, dans l’album"};
constexpr Caption kRouteStory{"ルートの物語（アルバム）", "The route’s story, in the album",
                              "Die Geschichte der Route im Album", "L’histoire de la route, dans l’album"};
constexpr Caption kBetween{"・", " · ", " · ", " · "};

}  // namespace

std::string RouteNames(const QARVMainSystem::EventStatusScenarioStatus& route) {
  std::vector<std::string> names;
  for (const std::string& id : route.characterIDs) {
    const std::optional<int> number = CharacterNumberOf(id);
    // An id without a character number, or with one that is not positive, is left out, so
    // ResidentOf is asked only for positive numbers.
    if (number && *number > 0) names.push_back(ResidentOf(*number).name.Now());
  }
  return Join(names, " & ");
}

std::string RouteNames(const std::string& eventStoryID) {
  // Before a status has come, and for a route it doesn't list, the name is empty. Callers test for
  // that and word the text without a name.
  if (!QARVMainSystem::eventStatus) return "";
  for (const auto& route : QARVMainSystem::eventStatus->scenarioStatus) {
    if (route.eventStoryID == eventStoryID) return RouteNames(route);
  }
  return "";
}

std::string RewardConditionText(const QARVMainSystem::EventStatusRewardResult& reward) {
  // Only the parts that are known are collected, so no separator is left dangling. In English a
  // happy ending with an early bonus and no named route gives "happy ending · early bonus".
  std::vector<std::string> parts;
  if (std::string names = RouteNames(reward.requiredStoryID); !names.empty()) parts.push_back(std::move(names));
  if (reward.requiredRouteType == "happy") parts.push_back(kHappyEnding.Now());
  if (reward.requiredRouteType == "normal") parts.push_back(kNormalEnding.Now());
  if (reward.rewardType == "early") parts.push_back(kEarly.Now());
  return Join(parts, kBetween.Now());
}

std::string ReadRewardTitle(const std::string& eventStoryID) {
  const std::string names = RouteNames(eventStoryID);
  // A route that names nobody gets the wording without "{name}", so the mark never reaches the
  // screen.
  return names.empty() ? kRouteStory.Now() : ReplaceFirst(kAlbumStory.Now(), "{name}", names);
}

std::string ReadRewardConditionText() { return kReadToTheEnd.Now(); }

std::string DurationText(int seconds) { return TimeLeft(TimeSpan::FromSeconds(seconds)); }

std::string TimeLeftText(int seconds) { return TextOf(Etc().remainingTime) + " " + DurationText(seconds); }

std::string EventTimeText(const QARVMainSystem::QARVEvent& event) {
  // At status 0 the time comes from the event itself, with a missing limit read as 0 seconds. At
  // any other status it is the joined event's remaining time, and `event` gives nothing but its
  // status.
  return event.status == 0 ? Filled(Etc().hoursAvailableDaysHours, event.limitTime.value_or(0))
                           : Filled(Etc().remainingHoursDaysHours, QARVMainSystem::GetEventCurrentRestTime());
}

std::string RouteProgressText(const QARVMainSystem::EventStatusScenarioStatus& route) {
  const auto read = static_cast<float>(route.story.value_or(0));
  const auto all = static_cast<float>(route.currentStageStoryCount.value_or(0));
  // The cast cuts the fraction off: 2 of 3 stories are 66.67 and show as 66. A stage count that is
  // missing or 0 gives 0 instead of a division by zero.
  return ShownPercent(all > 0 ? static_cast<int64_t>(read / all * 100) : 0);
}

}  // namespace orchard
