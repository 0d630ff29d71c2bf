/*
 * Joins the parts of a server record into one script: the route's text, a "[seladd]" tag for each
 * choice, the labelled branches, and the closing part under "*gouryu". The ConvertJsonScenarioText
 * overloads reset the finish record of their kind and then share Convert. ConvertHeldRecord picks
 * the overload by what is being played, and ReportedChoice gives access to the choice in the
 * finish record.
 */
#include "scenario/script/conversion.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/answer_queries.h"
#include "core/qarv_main_system.h"
#include "engine/base/strings.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

// Refers to strings inside the record, so it must not outlive it.
struct Branch {
  const std::string& item;
  const std::string& script;
  std::string attributes;
};

// Works for any record type with these field names. An id "a/b.c" of kind "main" on route 2 gets
// the key "main:a:b:c:2".
template <typename Record>
ConvertedScenario Convert(const Record& sd, std::string_view kind, const std::string& id,
                          const std::array<std::string, 3>& attributes = {}) {
  const std::array<Branch, 3> branches{{{sd.choice1Item, sd.choice1ScenarioData, attributes[0]},
                                        {sd.choice2Item, sd.choice2ScenarioData, attributes[1]},
                                        {sd.choice3Item, sd.choice3ScenarioData, attributes[2]}}};
  // Any value other than 2 counts as route 1.
  const int route = sd.routeChoice == 2 ? 2 : 1;
  std::string text = route == 2 ? sd.route2ScenarioData : sd.route1ScenarioData;
  text += '\n';
  std::string blocks;
  // The number goes up for an empty choice too, so a label keeps its choice's position: without a
  // second choice, the third is still "*select01_03".
  for (int number = 1; const Branch& branch : branches) {
    const std::string label = fmt::format("*select01_{:02}", number++);
    if (!branch.item.empty()) {
      // A quotation mark in the item would end the text attribute early, so "@=@" stands for it.
      text += fmt::format("\n[seladd text=\"{}\" target={}{}]\n", ReplaceAll(branch.item, "\"", "@=@"), label,
                          branch.attributes);
    }
    // Each branch ends with a jump to the common part; otherwise reading would run on into the
    // next branch.
    if (!branch.script.empty()) blocks += label + "|\n\n" + branch.script + "\n\n[next target=*gouryu]\n\n";
  }
  const bool hasChoice = !sd.choice1Item.empty();
  if (hasChoice) text += "[select]\n\n";
  text += blocks + "\n*gouryu|\n\n" + std::string(sd.afterChoiceScenarioData) + "\n";
  // The key stands where file names do, so no part of it may look like a folder or an extension.
  return {text, fmt::format("{}:{}:{}", kind, ReplaceAll(ReplaceAll(id, "/", ":"), ".", ":"), route), hasChoice};
}

// Begins with a space because it is put directly behind the target. 5 gives " trustadd=5", and no
// points give " trustadd=" with nothing after it.
std::string TrustAdd(std::optional<int> points) { return " trustadd=" + (points ? std::to_string(*points) : ""); }

ConvertedScenario ConvertMain(const ScenarioStart& sd) {
  return Convert(
      sd, "main", sd.scenarioID,
      {TrustAdd(sd.choice1GetStoryPoint), TrustAdd(sd.choice2GetStoryPoint), TrustAdd(sd.choice3GetStoryPoint)});
}

}  // namespace

// Uses ConvertMain directly, so that asking does not reset the finish record. The space or bracket
// after the name keeps longer tag names from matching.
bool HasPreviewEnd(const ScenarioStart& sd) {
  return std::ranges::any_of(SplitLines(ConvertMain(sd).text), [](const std::string& line) {
    return line.starts_with('[') && (Contains(line, "[peepend ") || Contains(line, "[peepend]"));
  });
}

ConvertedScenario ConvertJsonScenarioText(const ScenarioStart& sd) {
  scenarioFinish_Post = {.scenarioID = sd.scenarioID, .route = sd.routeChoice};
  ConvertedScenario converted = ConvertMain(sd);
  // For a scenario already read, the choices stay in the text but no longer count as ones that may
  // not be skipped.
  if (CheckScenarioReaded(sd)) {
    converted.isSelectExist = false;
    converted.isSkipNameEdit = Contains(sd.storyID, "prologue_");
  }
  return converted;
}

ConvertedScenario ConvertJsonScenarioText(const SideStoryStart& sd) {
  sideStoryFinish_Post.sideStoryID = sd.sideStoryID;
  return Convert(sd, "side", sd.sideStoryID);
}

ConvertedScenario ConvertJsonScenarioText(const EventScenarioStart& sd) {
  eventScenarioEnd_Post = {.scenarioID = sd.eventScenarioID, .route = sd.routeChoice};
  return Convert(sd, "event", sd.eventScenarioID);
}

// Event comes before side story, and side story before main. A flag whose record is not held falls
// through to the next kind.
std::optional<ConvertedScenario> ConvertHeldRecord() {
  if (isEventStoryPlay && eventScenarioStart) return ConvertJsonScenarioText(*eventScenarioStart);
  if (isSideStoryPlay && sideStoryStart) return ConvertJsonScenarioText(*sideStoryStart);
  if (scenarioStart) return ConvertJsonScenarioText(*scenarioStart);
  return std::nullopt;
}

// Gives a reference, so assigning to it changes the finish record itself. Everything but an event
// play uses the main scenario's.
std::optional<int>& ReportedChoice() {
  return isEventStoryPlay ? eventScenarioEnd_Post.choice : scenarioFinish_Post.choice;
}

}  // namespace orchard
