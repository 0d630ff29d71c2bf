/*
 * Reads point totals and refill results from the stored server answers, choosing the record by
 * kind.
 */
#include "economy/refill/points.h"

#include "core/answer_queries.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

// Takes the story and the event answer alike, since both use these field names. Without an answer
// both numbers are absent, which differs from a gain of 0.
Gain StoryGain(const auto& answer) { return answer ? Gain{answer->addStoryPoint, answer->currentStoryPoint} : Gain{}; }

Gain MissionGain(const auto& answer) {
  return answer ? Gain{answer->addMissionPoint, answer->currentMissionPoint} : Gain{};
}

}  // namespace

std::optional<int> CurrentPoints(GainKind kind) {
  // Event kinds return here, so they do not need a selected character's status.
  if (IsOfEvent(kind)) return IsAffection(kind) ? GetEventCurrentStoryPoint() : GetEventCurrentMissionPoint();
  const ScenarioStatus* status = GetCurrentScenarioStatus();
  if (!status) return std::nullopt;
  return IsAffection(kind) ? status->currentStoryPoint : status->currentMissionPoint;
}

Gain LastRefill(GainKind kind) {
  if (IsAffection(kind)) return IsOfEvent(kind) ? StoryGain(eventStoryPointAdd) : StoryGain(addStoryPoint);
  return IsOfEvent(kind) ? MissionGain(eventMissionPointAdd) : MissionGain(missionPointAdd);
}

}  // namespace orchard
