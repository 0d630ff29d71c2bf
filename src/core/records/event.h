// The answers about time-limited events, and what is reported when an event scenario ends.
// Field names are the keys on the wire, odd spellings included.
#pragma once

#include "core/records/story.h"
#include "engine/storage/record_fields.h"

namespace orchard::QARVMainSystem {

struct QARVEvent {
  MaybeText eventID;
  MaybeText title;
  std::optional<int> limitTime;
  MaybeText description;
  // A list of lists, unlike the flat characterIDs of the other event records, so it takes two
  // loops and either level may be empty.
  MaybeList<std::vector<std::string>> characterIDs;
  MaybeText eventMainImages;
  std::optional<int> needCoin;  // gems needed to join again
  std::optional<int> progress;
  // Comparing an empty optional with 1 gives false, so an event that came without a status counts
  // as not joined.
  std::optional<int> status;  // 1 once joined
  bool played = false;
  bool inTime = false;
  ORCHARD_RECORD(eventID, title, limitTime, description, characterIDs, eventMainImages, needCoin, progress, status,
                 played, inTime)
};

// "event/get"
struct EventGet {
  MaybeList<QARVEvent> events;
  ORCHARD_RECORD(events)
};

using EventSelectableStoryEnd = StoryEnd;

// Stage IDs are text and the stage number is a separate field. Use the ID to identify a stage and
// the number to order stages.
struct EventSelectableStoryStage {
  MaybeText eventStageID;
  std::optional<int> stage;
  MaybeText stageTitle;
  bool cleared = false;
  ORCHARD_RECORD(eventStageID, stage, stageTitle, cleared)
};

struct EventSelectableStory {
  MaybeText eventStoryID;
  MaybeText storyTitle;
  MaybeText imagePath;
  MaybeList<std::string> characterIDs;
  // The starting point belongs to the whole story here. In EventEndGet each stage has its own
  // instead.
  MaybeText firstScenarioID;
  std::optional<int> enable;
  MaybeList<EventSelectableStoryEnd> ends;
  MaybeList<EventSelectableStoryStage> stages;
  ORCHARD_RECORD(eventStoryID, storyTitle, imagePath, characterIDs, firstScenarioID, enable, ends, stages)
};

// "event/start"
struct EventStart {
  MaybeText accept;
  MaybeList<EventSelectableStory> selectableStories;
  ORCHARD_RECORD(accept, selectableStories)
};

// "event/scenario/start"
struct EventScenarioStart {
  // Routes and choices are flattened into numbered fields, two routes and three choices, so the
  // number in the name is what ties a group together. Code that picks choice 2 must take
  // choice2Item, choice2ScenarioData and choice2GetStoryPoint; mixing numbers compiles but plays
  // one choice and awards the points of another.
  MaybeText eventScenarioID;
  MaybeText eventStoryID;
  MaybeText title;
  std::optional<int> stage;
  std::optional<int> story;
  std::optional<int> requiredTicket;
  // Mission points are trust and story points are affection, and each route has its own pair of
  // thresholds. With optionals on both sides, current >= required is true when the requirement is
  // empty, but an empty current value fails even against a requirement of 0.
  std::optional<int> route1RequiredMissionPoint;
  std::optional<int> route1RequiredStoryPoint;
  MaybeText route1ScenarioData;
  MaybeText route1ScenarioDescription;
  std::optional<int> route2RequiredMissionPoint;
  std::optional<int> route2RequiredStoryPoint;
  MaybeText route2ScenarioData;
  MaybeText route2ScenarioDescription;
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
  // A fresh record already holds 1, so has_value() alone is no proof that a route was sent.
  std::optional<int> routeChoice = 1;
  ORCHARD_RECORD(eventScenarioID, eventStoryID, title, stage, story, requiredTicket, route1RequiredMissionPoint,
                 route1RequiredStoryPoint, route1ScenarioData, route1ScenarioDescription, route2RequiredMissionPoint,
                 route2RequiredStoryPoint, route2ScenarioData, route2ScenarioDescription, choice1Item,
                 choice1ScenarioData, choice1GetStoryPoint, choice2Item, choice2ScenarioData, choice2GetStoryPoint,
                 choice3Item, choice3ScenarioData, choice3GetStoryPoint, afterChoiceScenarioData, routeChoice)
};

// Also the entry type of the event status answer. It matches NextScenarios in the account records
// field for field except for the ID, which is eventScenarioID here and scenarioID there, so code
// for one needs a mapping to serve the other.
struct EventScenarioEndNextScenario {
  MaybeText eventScenarioID;
  std::optional<int> requiredTicket;
  std::optional<int> route1RequiredMissionPoint;
  std::optional<int> route1RequiredStoryPoint;
  std::optional<int> route2RequiredMissionPoint;
  std::optional<int> route2RequiredStoryPoint;
  std::optional<int> stage;
  std::optional<int> story;
  ORCHARD_RECORD(eventScenarioID, requiredTicket, route1RequiredMissionPoint, route1RequiredStoryPoint,
                 route2RequiredMissionPoint, route2RequiredStoryPoint, stage, story)
};

using EventScenarioEndStill = ScenarioFinish_Still;

// A pair rather than a single ID: the present is identified by a number and the item by text.
struct EventScenarioEndSpecialPresentID {
  std::optional<int> presentID;
  MaybeText presentItemID;
  ORCHARD_RECORD(presentID, presentItemID)
};

struct EventScenarioEndClearReadScenario {
  MaybeText storyID;
  MaybeText thumbnail;
  ORCHARD_RECORD(storyID, thumbnail)
};

// "event/scenario/end"
struct EventScenarioEnd {
  MaybeText eventStoryID;
  MaybeText firstScenarioID;
  MaybeText clearPresentID;
  MaybeList<EventScenarioEndNextScenario> nextScenarios;
  // Only affection is reported here. Trust is not part of this answer, so a screen that shows both
  // has to take trust from EventStatus.
  std::optional<int> currentStoryPoint;
  // At most one still per finished scenario, whereas presents and read scenarios come as lists.
  std::optional<EventScenarioEndStill> still;
  MaybeList<EventScenarioEndSpecialPresentID> specialPresentIDs;
  MaybeList<EventScenarioEndClearReadScenario> clearReadScenarios;
  MaybeText status;
  std::optional<int> restTime;
  ORCHARD_RECORD(eventStoryID, firstScenarioID, clearPresentID, nextScenarios, currentStoryPoint, still,
                 specialPresentIDs, clearReadScenarios, status, restTime)
};

using EventStatusScenarioStatusNextScenario = EventScenarioEndNextScenario;

// The event counterpart of ScenarioStatus, with the current stage's ID, title and story count
// added, so a progress line can be built without a second list.
struct EventStatusScenarioStatus {
  MaybeText eventStoryID;
  MaybeText imagePath;
  MaybeList<std::string> characterIDs;
  MaybeText currentEventScenarioID;
  std::optional<int> stage;
  std::optional<int> story;
  MaybeText currentStageID;
  MaybeText currentStageTitle;
  // Test for a value and for zero before dividing by it to get a share of the stage.
  std::optional<int> currentStageStoryCount;
  std::optional<int> currentStoryPoint;
  std::optional<int> currentMissionPoint;
  MaybeList<EventStatusScenarioStatusNextScenario> nextScenarios;
  ORCHARD_RECORD(eventStoryID, imagePath, characterIDs, currentEventScenarioID, stage, story, currentStageID,
                 currentStageTitle, currentStageStoryCount, currentStoryPoint, currentMissionPoint, nextScenarios)
};

// "event/status"
struct EventStatus {
  // Text, while QARVEvent::status is a number, so the two can't be compared: 1 there means joined,
  // and "end" here means over.
  MaybeText status;  // "end" once the event is over
  MaybeList<EventStatusScenarioStatus> scenarioStatus;
  std::optional<int> restTime;
  ORCHARD_RECORD(status, scenarioStatus, restTime)
};

// "event/storypoint/add"
using EventStoryPointAdd = AddStoryPoint;

// "event/missionpoint/add"
using EventMissionPointAdd = MissionPointAdd;

// "event/end"
struct EventEnd {
  // Text, not a bool. Having a value says only that something was sent, so the content has to be
  // checked.
  MaybeText accept;
  ORCHARD_RECORD(accept)
};

// Has no stage number, unlike EventSelectableStoryStage, so the order of the stages comes only
// from their place in the list.
struct EventEndGetEventStoryStage {
  MaybeText stageID;
  MaybeText title;
  bool cleared = false;
  MaybeText firstScenarioID;
  ORCHARD_RECORD(stageID, title, cleared, firstScenarioID)
};

struct EventEndGetEventStoryEnd {
  MaybeText endID;
  MaybeText endTitle;
  MaybeText endType;
  MaybeText presentID;
  // Starts false, so an ending that came without this key looks the same as one not reached.
  bool cleared = false;
  ORCHARD_RECORD(endID, endTitle, endType, presentID, cleared)
};

struct EventEndGetEventStory {
  MaybeText eventStoryID;
  MaybeText storyTitle;
  MaybeText imagePath;
  MaybeList<std::string> characterIDs;
  MaybeList<EventEndGetEventStoryStage> stages;
  MaybeList<EventEndGetEventStoryEnd> ends;
  ORCHARD_RECORD(eventStoryID, storyTitle, imagePath, characterIDs, stages, ends)
};

// "event/end/get"
struct EventEndGet {
  // The event's own ID and title stand at the top, and the stories below have theirs. Both levels
  // are text, so take care not to pass an eventStoryID where an eventID is wanted.
  MaybeText eventID;
  MaybeText title;
  MaybeList<EventEndGetEventStory> eventStories;
  MaybeText status;
  std::optional<int> restTime;
  ORCHARD_RECORD(eventID, title, eventStories, status, restTime)
};

struct EventStatusRewardResult {
  MaybeText rewardID;
  MaybeText rewardTitle;  // what the reward is, in the player's language
  MaybeText imagePath;
  MaybeText rewardType;
  // The story and the route type are two separate conditions, and each may be absent on its own.
  MaybeText requiredStoryID;
  MaybeText requiredRouteType;
  MaybeText rewardStatus;
  std::optional<int> remainTime;
  ORCHARD_RECORD(rewardID, rewardTitle, imagePath, rewardType, requiredStoryID, requiredRouteType, rewardStatus,
                 remainTime)
};

// The bool here is the state of one story. The text field of the same name in EventRewardStatus
// describes the answer as a whole.
struct EventStatusReadResult {
  MaybeText eventStoryID;
  MaybeText thumbnail;
  bool status = false;
  ORCHARD_RECORD(eventStoryID, thumbnail, status)
};

// "event/reward/status"
struct EventRewardStatus {
  MaybeText status;
  std::optional<int> restTime;
  // Rewards and read stories are independent lists without a shared key, so don't pair them by
  // index.
  MaybeList<EventStatusRewardResult> rewardResults;
  MaybeList<EventStatusReadResult> readResults;
  ORCHARD_RECORD(status, restTime, rewardResults, readResults)
};

struct EventReadGetEventStageScenario {
  MaybeText eventScenarioID;
  MaybeText title;
  std::optional<int> stage;
  std::optional<int> story;
  // False until the answer says otherwise, so a scenario sent without this key stays closed to the
  // reader.
  bool readable = false;
  ORCHARD_RECORD(eventScenarioID, title, stage, story, readable)
};

struct EventReadGetEventStage {
  MaybeText eventStageID;
  std::optional<int> stage;
  MaybeText stageTitle;
  MaybeList<EventReadGetEventStageScenario> scenarios;
  ORCHARD_RECORD(eventStageID, stage, stageTitle, scenarios)
};

// Despite the name, one entry is one story of an event: it has an eventStoryID and no eventID.
// Stories hold stages and stages hold scenarios, and since each of these lists may be absent, a
// walk down has to check every level.
struct EventReadGetEvent {
  MaybeText eventStoryID;
  MaybeText storyTitle;
  MaybeText imagePath;
  MaybeList<std::string> characterIDs;
  MaybeList<EventReadGetEventStage> stages;
  ORCHARD_RECORD(eventStoryID, storyTitle, imagePath, characterIDs, stages)
};

// "event/read/get"
struct EventReadGet {
  MaybeList<EventReadGetEvent> events;
  ORCHARD_RECORD(events)
};

// Sent with "event/scenario/end".
using EventScenarioEnd_Post = ScenarioFinish_Post;

}  // namespace orchard::QARVMainSystem
