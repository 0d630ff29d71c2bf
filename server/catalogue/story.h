// Stories, events and side stories, and the order in which their scenarios are played.
#pragma once

#include <string>
#include <vector>

#include "server/catalogue/text.h"

namespace orchard::server {

constexpr int kHappyStage = 100;
constexpr int kNormalStage = 200;

struct ScriptRoute {
  Text script;
  Text description;
  int storyPoints = 0;  // required, like `missionPoints`
  int missionPoints = 0;
};

struct Choice {
  Text text;
  Text script;
  int points = 0;
};

// What one visit to the scenario engine plays.
struct Script {
  std::string id;
  Text title;
  std::vector<ScriptRoute> routes;
  std::vector<Choice> choices;
  Text after;
};

struct Scenario : Script {
  int tickets = 0;
  int stage = 0;
  int position = 0;  // in its stage, from 1
};

struct Stage {
  std::string id;
  int stage = 0;
  Text title;
  std::vector<Scenario> scenarios;
  std::string present;
  std::string picture;

  bool IsEnding() const { return stage == kHappyStage || stage == kNormalStage; }
  const char* EndType() const { return stage == kHappyStage ? "happy" : "normal"; }
};

// A main story (with `character`) or a route of an event (with `characters` and `picture`).
struct Story {
  std::string id;
  Text title;
  std::string character;
  std::vector<std::string> characters;
  std::string picture;
  std::vector<Stage> stages;  // by rising number

  const Scenario& First() const { return stages.front().scenarios.front(); }
  const Scenario* FindScenario(const std::string& scenarioID) const;
  const Stage* FindStage(int number) const;
  // What may follow a scenario: one, the two endings, or none. Any other id is followed by the first scenario.
  std::vector<const Scenario*> After(const std::string& scenarioID) const;
  // The scenarios that lead to one, and itself.
  std::vector<const Scenario*> PathTo(const Scenario& scenario) const;
  bool IsPrologue() const { return id.find("prologue") != std::string::npos; }
};

struct Reward {
  std::string id;
  std::string picture;
  std::string route;
  std::string ending;
  std::string present;
  int withinDays = 0;  // 0: for as long as the event lasts
};

struct Event {
  std::string id;
  Text title;
  Text description;
  std::vector<std::string> pictures;
  bool running = false;
  int playDays = 0;
  int rejoinGems = 0;
  std::vector<Story> routes;
  std::vector<Reward> rewards;
};

struct SideStory : Script {
  std::string category;
  std::vector<std::string> characters;
  std::string picture;
  bool free = false;
};

}  // namespace orchard::server
