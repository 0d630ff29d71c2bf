// Turns the server's scenario records into script text, and prepares what the hub tells the server afterwards.
#pragma once

#include <optional>
#include <string>

namespace orchard {

namespace QARVMainSystem {
struct ScenarioStart;
struct SideStoryStart;
struct EventScenarioStart;
}  // namespace QARVMainSystem

struct ConvertedScenario {
  std::string text;
  // Names the record and its route, as a file name does a script.
  std::string key;
  bool isSelectExist = false;   // it has choices that the player may not skip
  bool isSkipNameEdit = false;  // "[name_edit]" is passed over
};

// Each also replaces the finish record of its kind with one that has no choice yet.
ConvertedScenario ConvertJsonScenarioText(const QARVMainSystem::ScenarioStart& sd);
ConvertedScenario ConvertJsonScenarioText(const QARVMainSystem::SideStoryStart& sd);
ConvertedScenario ConvertJsonScenarioText(const QARVMainSystem::EventScenarioStart& sd);

// Its script says where a preview of it ends.
bool HasPreviewEnd(const QARVMainSystem::ScenarioStart& sd);

// The held record of the kind that is being played, if any.
std::optional<ConvertedScenario> ConvertHeldRecord();

// The `choice` of the finish record in use.
std::optional<int>& ReportedChoice();

}  // namespace orchard
