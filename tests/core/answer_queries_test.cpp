/*
 * Checks the lookups that read the stored server answers. The tests put records straight into the
 * shared globals, so no request is involved, and they cover missing records, reading progress and
 * the chosen event route.
 */
#include "core/answer_queries.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "engine/storage/record.h"
#include "support/scene_test.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

using AnswerQueries = SceneTest;

TEST_F(AnswerQueries, AbsentRecordsGiveNothing) {
  // One non-null pointer or true value among these is enough to fail the line.
  EXPECT_FALSE(GetCurrentScenarioStatus() || GetJoiningEvent() || GetEventCurrentCharacterData() ||
               GetEventPresentInfo("a") || GetEventPresentInfoForItem("a") || GetSideStoryData("a"));
  EXPECT_FALSE(CheckMainScenarioAllReaded("a") || CheckScenarioReaded({}) || CheckStressCheckPromo());
  EXPECT_TRUE(GetEventCurrentEnds().IsAbsent() && GetEventCurrentCommonFirstScenarioID().IsAbsent());
  EXPECT_EQ(GetEventCurrentBannerPath() + GetEventCurrentRouteProgressTitle(), "");
}

TEST_F(AnswerQueries, TellWhatWasRead) {
  storyStatus = ReadRecord<StoryStatus>(R"({"scenarioData":[{"storyID":"empty"}, {"storyID":"half","stages":[
    {"scenarios":[{"scenarioID":"one","read":true}]}, {"scenarios":[{"scenarioID":"two"}]}]}]})");
  // A story without stages has nothing unread, so it counts as read to the end.
  EXPECT_TRUE(CheckMainScenarioAllReaded("empty"));
  EXPECT_FALSE(CheckMainScenarioAllReaded("half"));
  EXPECT_TRUE(CheckScenarioReaded({.scenarioID = "one", .storyID = "half"}));
  EXPECT_FALSE(CheckScenarioReaded({.scenarioID = "two", .storyID = "half"}));
  // "one" was read, but in the story "half"; the mark counts only within its own story.
  EXPECT_FALSE(CheckScenarioReaded({.scenarioID = "one", .storyID = "empty"}));
}

TEST_F(AnswerQueries, FollowTheChosenEventRoute) {
  characterGet = ReadRecord<CharacterGet>(R"({"characters":[{},{"characterID":"a"},{"characterID":"b"}]})");
  // The event with status 1 is the joined one, and its banner is the second name in the image
  // list.
  eventGet = ReadRecord<EventGet>(R"({"events":[{"status":0},{"status":1,"eventMainImages":"list;banner"}]})");
  eventScenarioStart = EventScenarioStart{.title = "Lanterns"};
  eventStatus = ReadRecord<EventStatus>(R"({"scenarioStatus":[{"currentStoryPoint":9}, {"eventStoryID":"x_prologue"},
    {"eventStoryID":"route","characterIDs":["b"],"stage":1,"story":2,"currentStoryPoint":4}]})");
  EXPECT_EQ(GetEventCurrentBannerPath(), "banner");
  EXPECT_EQ(GetEventPrologueStoryIDFromEventStatus(), "x_prologue");
  // No route is chosen, so the 9 points of the record without a story must not be picked up.
  EXPECT_EQ(GetEventCurrentStoryPoint(), 0);

  prefs::SetString(keys::kEventRouteId, "route");
  SetEventCurrentMissionPoint(100);
  // The route's 4 story points and the 100 mission points just set make 104.
  EXPECT_EQ(GetEventCurrentStoryPoint() + GetEventCurrentMissionPoint(), 104);
  // "b" stands at position 2 of the character list.
  EXPECT_EQ(GetEventCurrentCharacterNumber(), 2);
  EXPECT_EQ(GetEventCurrentRouteProgressTitle(), "NEXT Lanterns");
  // The two flags outrank the scenario's title: a route to be chosen shows the ending branch, and
  // a cleared one shows nothing, even with both set.
  isEventEndRouteSelect = true;
  EXPECT_EQ(GetEventCurrentRouteProgressTitle(), "NEXT " + TextOf(Etc().endingBranch));
  isEventEndRouteClear = true;
  EXPECT_EQ(GetEventCurrentRouteProgressTitle(), "");
}

}  // namespace
}  // namespace orchard
