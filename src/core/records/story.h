// The answers about stories, side stories and their scenarios, and what is reported when one ends.
// Field names are the keys on the wire, odd spellings included.
#pragma once

#include "core/records/account.h"
#include "engine/storage/record_fields.h"

namespace orchard::QARVMainSystem {

// One ending in `Story::ends`. `entTitle` is spelled as the server writes it, so correcting it
// here would make the record look for another key. `cleared` starts false, so a false alone does
// not show that the answer stated it.
struct StoryEnd {
  MaybeText endID;
  MaybeText entTitle;
  MaybeText endType;
  MaybeText presentID;
  bool cleared = false;
  ORCHARD_RECORD(endID, entTitle, endType, presentID, cleared)
};

// One stage as `Story` lists it, without its scenarios. Those come in other answers: in `StageGet`
// as a flat list, and in `StoryStatusStage` under the same `stageID` key.
struct Stage {
  MaybeText stageID;
  std::optional<int> stage;
  MaybeText stageTitle;
  bool cleared = false;
  ORCHARD_RECORD(stageID, stage, stageTitle, cleared)
};

struct Story {
  MaybeText storyID;
  MaybeText storyTitle;
  MaybeText characterID;
  MaybeText firstScenarioID;
  // A number in an optional, unlike the bool in `StillData`. `if (enable)` asks whether a value is
  // there, so an `enable` of 0 passes that test; compare `*enable` to test the number itself.
  std::optional<int> enable;
  MaybeList<StoryEnd> ends;
  MaybeList<Stage> stages;
  ORCHARD_RECORD(storyID, storyTitle, characterID, firstScenarioID, enable, ends, stages)
};

// "user/story/get"
struct StoryGet {
  MaybeList<Story> stories;
  ORCHARD_RECORD(stories)
};

// Reading is noted route by route here, while `StoryStatusStageScenario` has one flag for the
// whole scenario.
struct StageScenario {
  MaybeText scenarioID;
  MaybeText title;
  std::optional<int> story;
  bool readRoute1 = false;
  bool readRoute2 = false;
  ORCHARD_RECORD(scenarioID, title, story, readRoute1, readRoute2)
};

// "user/stage/get"
struct StageGet {
  MaybeList<StageScenario> scenarios;
  ORCHARD_RECORD(scenarios)
};

struct StoryStatusStageScenario {
  MaybeText scenarioID;
  std::optional<int> story;
  bool read = false;
  ORCHARD_RECORD(scenarioID, story, read)
};

struct StoryStatusStage {
  MaybeText stageID;
  std::optional<int> stage;
  MaybeList<StoryStatusStageScenario> scenarios;
  ORCHARD_RECORD(stageID, stage, scenarios)
};

// Outer level of a tree: story, then `stages`, then `scenarios`. `storyID` stands at this level
// and `stageID` one below, so code that flattens the tree has to carry both down to the scenarios.
struct StoryStatusScenarioData {
  MaybeText storyID;
  MaybeList<StoryStatusStage> stages;
  ORCHARD_RECORD(storyID, stages)
};

// "user/storystatus/get"
struct StoryStatus {
  MaybeList<StoryStatusScenarioData> scenarioData;
  ORCHARD_RECORD(scenarioData)
};

struct StillData {
  MaybeText stillID;
  MaybeText title;
  MaybeText storyID;
  MaybeText characterID;
  // Stands beside the single `characterID`. Nothing in the record ties the two together, so
  // setting one leaves the other as it was.
  MaybeList<std::string> characterIDs;
  MaybeText conditionScenarioID;
  // A plain int that starts at 0, so a 0 may be stated or merely the default.
  int conditionRoute = 0;
  MaybeText imagePath;
  bool enable = false;
  ORCHARD_RECORD(stillID, title, storyID, characterID, characterIDs, conditionScenarioID, conditionRoute, imagePath,
                 enable)
};

// "user/still/get"
struct StillGet {
  MaybeList<StillData> stills;
  ORCHARD_RECORD(stills)
};

// "user/scenario/start"
struct ScenarioStart {
  MaybeText scenarioID;
  MaybeText storyID;
  MaybeText title;
  std::optional<int> stage;
  std::optional<int> story;
  std::optional<int> requiredTicket;
  std::optional<int> route1RequiredMissionPoint;
  std::optional<int> route1RequiredStoryPoint;
  MaybeText route1ScenarioData;
  MaybeText route1ScenarioDescription;
  std::optional<int> route2RequiredMissionPoint;
  std::optional<int> route2RequiredStoryPoint;
  MaybeText route2ScenarioData;
  MaybeText route2ScenarioDescription;
  // The three choices are numbered members, not a list, so code that goes through them has to name
  // them one by one. A further choice needs its item, scenario data and points here, and the same
  // names in `ORCHARD_RECORD`.
  MaybeText choice1Item;
  MaybeText choice1ScenarioData;
  std::optional<int> choice1GetStoryPoint;
  MaybeText choice2Item;
  MaybeText choice2ScenarioData;
  std::optional<int> choice2GetStoryPoint;
  MaybeText choice3Item;
  MaybeText choice3ScenarioData;
  std::optional<int> choice3GetStoryPoint;
  MaybeText afterChoiceScenarioData;
  bool readRoute1 = false;
  bool readRoute2 = false;
  // Starts at 1, while the other optional numbers here start empty. It can still be emptied, so
  // check it before dereferencing, or use `value_or(1)` to keep the same default.
  std::optional<int> routeChoice = 1;
  ORCHARD_RECORD(scenarioID, storyID, title, stage, story, requiredTicket, route1RequiredMissionPoint,
                 route1RequiredStoryPoint, route1ScenarioData, route1ScenarioDescription, route2RequiredMissionPoint,
                 route2RequiredStoryPoint, route2ScenarioData, route2ScenarioDescription, choice1Item,
                 choice1ScenarioData, choice1GetStoryPoint, choice2Item, choice2ScenarioData, choice2GetStoryPoint,
                 choice3Item, choice3ScenarioData, choice3GetStoryPoint, afterChoiceScenarioData, readRoute1,
                 readRoute2, routeChoice)
};

using ScenarioFinish_NextScenarios = NextScenarios;

struct ScenarioFinish_Still {
  MaybeText stillID;
  MaybeText title;
  MaybeText imagePath;
  ORCHARD_RECORD(stillID, title, imagePath)
};

struct ScenarioFinish_Tips {
  MaybeText tipsID;
  MaybeText content;
  MaybeList<std::string> characterIDs;
  ORCHARD_RECORD(tipsID, content, characterIDs)
};

// "user/scenario/finish"
struct ScenarioFinish {
  MaybeText storyID;
  MaybeText firstScenarioID;
  MaybeText clearPresentID;
  MaybeList<ScenarioFinish_NextScenarios> nextScenarios;
  // `API_ScenarioFinish` compares this with the figure held for the current scenario. When it is
  // empty, that function returns early and the affection popup keeps its earlier numbers.
  std::optional<int> currentStoryPoint;  // affection after the scenario
  // A list despite the singular name, while `tips` below is at most one record: loop over this
  // one, and test that one before use.
  MaybeList<ScenarioFinish_Still> still;
  std::optional<ScenarioFinish_Tips> tips;
  MaybeList<std::string> insentiveAvailableChecks;
  ORCHARD_RECORD(storyID, firstScenarioID, clearPresentID, nextScenarios, currentStoryPoint, still, tips,
                 insentiveAvailableChecks)
};

struct SideStoryData {
  MaybeText sideStoryID;
  MaybeList<std::string> characterIDs;
  MaybeText title;
  MaybeText category;
  MaybeText imagePath;
  bool have = false;
  bool read = false;
  ORCHARD_RECORD(sideStoryID, characterIDs, title, category, imagePath, have, read)
};

// "user/sidestory/get"
struct SideStoryGet {
  MaybeList<SideStoryData> sideStories;
  ORCHARD_RECORD(sideStories)
};

// "user/sidestory/start"
struct SideStoryStart {
  MaybeText sideStoryID;
  MaybeList<std::string> characterIDs;
  MaybeText title;
  MaybeText route1ScenarioData;
  MaybeText route1ScenarioDescription;
  MaybeText route2ScenarioData;
  MaybeText route2ScenarioDescription;
  MaybeText choice1Item;
  MaybeText choice1ScenarioData;
  MaybeText choice2Item;
  MaybeText choice2ScenarioData;
  MaybeText choice3Item;
  MaybeText choice3ScenarioData;
  MaybeText afterChoiceScenarioData;
  // The same starting value of 1 as in `ScenarioStart`, so a fresh record of either kind names the
  // same route.
  std::optional<int> routeChoice = 1;
  ORCHARD_RECORD(sideStoryID, characterIDs, title, route1ScenarioData, route1ScenarioDescription, route2ScenarioData,
                 route2ScenarioDescription, choice1Item, choice1ScenarioData, choice2Item, choice2ScenarioData,
                 choice3Item, choice3ScenarioData, afterChoiceScenarioData, routeChoice)
};

// "user/storypoint/addStoryPoint"
struct AddStoryPoint {
  std::optional<int> point;  // gems left
  // The increment. `API_AddStoryPoint` passes on the total in `currentStoryPoint` instead, so that
  // no sum has to be worked out on the device.
  std::optional<int> addStoryPoint;
  std::optional<int> currentStoryPoint;
  ORCHARD_RECORD(point, addStoryPoint, currentStoryPoint)
};

// "user/missionpoint/add"
struct MissionPointAdd {
  // Replaces `userStatus->coin` as it stands, even when empty: an answer without this number
  // leaves the gem count unknown rather than unchanged.
  std::optional<int> point;  // gems left
  std::optional<int> addMissionPoint;
  std::optional<int> currentMissionPoint;
  ORCHARD_RECORD(point, addMissionPoint, currentMissionPoint)
};

// Sent with "user/scenario/finish".
struct ScenarioFinish_Post {
  MaybeText scenarioID;
  std::optional<int> choice;
  std::optional<int> route;
  ORCHARD_RECORD(scenarioID, choice, route)
};

// Sent with "user/sidestory/finish".
struct SideStoryFinish_Post {
  MaybeText sideStoryID;
  ORCHARD_RECORD(sideStoryID)
};

}  // namespace orchard::QARVMainSystem
