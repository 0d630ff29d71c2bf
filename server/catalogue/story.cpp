/*
 * Finds a story's scenarios and works out what precedes and follows them. The results point into
 * the story's own vectors, so they hold only while those stay unchanged. Stages must already be
 * sorted, and scenarios numbered with their stage.
 */
#include "server/catalogue/story.h"

#include <algorithm>

namespace orchard::server {

const Scenario* Story::FindScenario(const std::string& scenarioID) const {
  for (const Stage& stage : stages) {
    const auto found = std::ranges::find(stage.scenarios, scenarioID, &Scenario::id);
    if (found != stage.scenarios.end()) return &*found;
  }
  return nullptr;
}

const Stage* Story::FindStage(int number) const {
  const auto found = std::ranges::find(stages, number, &Stage::stage);
  return found == stages.end() ? nullptr : &*found;
}

std::vector<const Scenario*> Story::After(const std::string& scenarioID) const {
  const Scenario* scenario = FindScenario(scenarioID);
  if (!scenario) return {&First()};
  const Stage& own = *FindStage(scenario->stage);
  if (scenario != &own.scenarios.back()) return {scenario + 1};
  if (own.IsEnding()) return {};

  // With stages 1, 2, 100 and 200, the last scenario of 1 gives the first of 2; the last of 2
  // gives the first of 100 and of 200.
  std::vector<const Scenario*> endings;
  for (const Stage& stage : stages) {
    if (stage.stage <= own.stage) continue;
    if (!stage.IsEnding()) return {&stage.scenarios.front()};
    endings.push_back(&stage.scenarios.front());
  }
  return endings;
}

std::vector<const Scenario*> Story::PathTo(const Scenario& scenario) const {
  std::vector<const Scenario*> path;
  for (const Stage& stage : stages) {
    // On the way to stage 200, stage 100 is left out.
    if (stage.IsEnding() && stage.stage != scenario.stage) continue;
    for (const Scenario& step : stage.scenarios) {
      path.push_back(&step);
      // Compared by address, so a copy of the scenario would not match.
      if (&step == &scenario) return path;
    }
  }
  return path;
}

}  // namespace orchard::server
