/*
 * Follows one resident's story from its first scenario to an ending and over again, then side
 * stories and voices, all through requests. Starting a scenario sends its script and, if it is the
 * next in turn, marks it as under way; finishing it records the route read, credits points and
 * names what comes next. The fixture runs ren_1, ren_2 and then an ending, and the tests build on
 * that order. Where a request must change nothing, the whole account is compared before and after.
 */
#include "client.h"

namespace orchard::server {
namespace {

class Stories : public ServerTest {
 protected:
  Json Ren() { return Row(Post("user/status")["scenarioStatus"], "storyID", "main_story_chara_1"); }
  // The form begins with the bare scenario ID, and further fields follow it: "ren_1&choice=1" is
  // sent as "scenarioID=ren_1&choice=1".
  Json Finish(const std::string& form) { return Post("user/scenario/finish", "scenarioID=" + form); }
};

TEST_F(Stories, StartSendsTheScriptWithExplicitGates) {
  Json start = Post("user/scenario/start", "scenarioID=ren_1&lang=de");
  EXPECT_EQ(start["title"], "Die Leiter");
  EXPECT_EQ(start["storyID"], "main_story_chara_1");
  EXPECT_EQ(start["choice1GetStoryPoint"], 10);
  EXPECT_EQ(start["choice2ScenarioData"], "Hey!");
  EXPECT_EQ(start["requiredTicket"], 1);
  // A gate that asks for nothing is sent as 0, even for a second route that this scenario does not
  // have. The script of a missing route or choice is left out instead.
  EXPECT_EQ(start["route1RequiredMissionPoint"], 0);
  EXPECT_EQ(start["route2RequiredStoryPoint"], 0);
  EXPECT_EQ(start["routeChoice"], 1);
  EXPECT_FALSE(start.contains("route2ScenarioData") || start.contains("choice3Item"));
  EXPECT_EQ(Post("user/scenario/start", "scenarioID=ren_happy")["route1RequiredStoryPoint"], 20);
}

// The status names the scenario under way: the next one once started, else the last one finished.
TEST_F(Stories, TheCurrentScenarioIsTheStartedNextOneUntilItIsFinished) {
  const auto current = [&] { return Ren()["currentScenarioID"]; };
  const Account fresh = account.State();
  Post("user/scenario/start", "scenarioID=ren_2");
  // Comparing the whole account also catches a change that the status would not show.
  EXPECT_EQ(account.State(), fresh) << "a scenario out of turn is not under way";
  EXPECT_EQ(current(), nullptr);

  Post("user/scenario/start", "scenarioID=ren_1");
  EXPECT_EQ(current(), "ren_1");
  Finish("ren_1&choice=1&route=1");
  EXPECT_EQ(current(), "ren_1");
  const Account finished = account.State();
  Post("user/scenario/start", "scenarioID=ren_1");
  EXPECT_EQ(account.State(), finished) << "a replay of a read one is not under way";

  Post("user/scenario/start", "scenarioID=ren_2");
  EXPECT_EQ(current(), "ren_2");
  EXPECT_EQ(Post("user/status/current/get")["mainStatus"]["currentScenarioID"], "ren_2");
  Finish("ren_2&route=1");
  EXPECT_EQ(current(), "ren_2");
  // The status still says ren_2, but now as the last scenario finished, since the mark of a
  // started one has been cleared.
  EXPECT_EQ(account.State().progress.at("main_story_chara_1").startedScenario, "");
}

TEST_F(Stories, AStoryRunsToItsHappyEndingAndStartsOver) {
  EXPECT_EQ(Column(Ren()["nextScenarios"], "scenarioID"), Json({"ren_1"}));
  Json first = Finish("ren_1&choice=1&route=1");
  EXPECT_EQ(first["currentStoryPoint"], 10);
  EXPECT_EQ(first["tips"]["content"], "Listen.");
  EXPECT_EQ(first["nextScenarios"][0]["route1RequiredMissionPoint"], 40);
  // Brings the mission points to the 40 that the first route of ren_2 asks for.
  account.SetPoints("main_story_chara_1", 10, 40);

  EXPECT_EQ(Column(Finish("ren_2&route=2")["nextScenarios"], "stage"), Json({100, 200}));
  Json listed = Post("user/stage/get", "stageID=ren_stage_2")["scenarios"][0];
  // Only the route that was taken counts as read.
  EXPECT_EQ(Json({listed["readRoute1"], listed["readRoute2"]}), Json({false, true}));
  EXPECT_EQ(Post("user/still/get")["stills"][0]["enable"], false);

  Json ending = Finish("ren_happy&route=1");
  EXPECT_EQ(ending["nextScenarios"], Json::array());
  EXPECT_EQ(Column(ending["still"], "stillID"), Json({"kiss"}));
  EXPECT_EQ(ending["insentiveAvailableChecks"], Json({"A", "all"}));
  EXPECT_EQ(Column(Post("user/present/get")["presents"], "presentID"), Json::array({ending["clearPresentID"]}));
  EXPECT_EQ(Post("user/still/get")["stills"][0]["enable"], true);
  EXPECT_EQ(Column(Post("user/story/get")["stories"][2]["ends"], "cleared"), Json({true, false}));

  // After an ending, finishing the first scenario again begins a new run. The 10 story points of
  // the first run are gone and choice 2 adds none, while the 40 mission points stay.
  EXPECT_EQ(Finish("ren_1&choice=2&route=1")["currentStoryPoint"], 0);
  EXPECT_EQ(Ren()["currentMissionPoint"], 40);
  Finish("ren_2&route=1");
  // The ending was cleared in the first run, so its present is not given again.
  EXPECT_FALSE(Finish("ren_happy&route=1").contains("clearPresentID"));
}

TEST_F(Stories, AFinishWhoseAnswerWasLostIsAnsweredAlikeAndGrantsOnce) {
  // Each form is repeated before the next one is sent. That matters, because ren_1 sent again
  // after the ending would start the story over instead of repeating its answer.
  for (const std::string form : {"ren_1&choice=1&route=1", "ren_2&route=1", "ren_happy&route=1"}) {
    const Json answer = Finish(form);
    const Account after = account.State();
    EXPECT_EQ(Finish(form), answer);
    EXPECT_EQ(account.State(), after);
  }
}

TEST_F(Stories, AScenarioOutOfTurnIsMarkedReadButMovesNothing) {
  // The ending is reached without the scenarios before it, so it brings no present.
  EXPECT_FALSE(Finish("ren_happy&route=1").contains("clearPresentID"));
  EXPECT_EQ(Column(Ren()["nextScenarios"], "scenarioID"), Json({"ren_1"}));
  Json stages = Post("user/storystatus/get")["scenarioData"][2]["stages"];
  EXPECT_EQ(Row(stages, "stage", 100)["scenarios"][0]["read"], true);
  EXPECT_EQ(Row(stages, "stage", 1)["scenarios"][0]["read"], false);
}

TEST_F(Stories, SideStoriesAreReadOnlyWhenOwned) {
  EXPECT_EQ(StatusOf("user/sidestory/start", "sideStoryID=picnic"), 403);
  EXPECT_EQ(Post("user/sidestory/start", "sideStoryID=main_digest_01")["route1ScenarioData"], "Once.");
  // A second finish of the same story changes nothing, and finishing picnic, which is not owned,
  // does not mark it as read.
  for (const std::string id : {"main_digest_01", "main_digest_01", "picnic"})
    Post("user/sidestory/finish", "sideStoryID=" + id);
  EXPECT_EQ(Column(Post("user/sidestory/get")["sideStories"], "read"), Json({true, false}));
}

TEST_F(Stories, VoicesFollowTheHourAndWhatWasRead) {
  const auto said = [&](const std::string& time) {
    return Column(Post("user/homevoice/get", "localTime=2030-05-01+" + time)["voices"], "voiceID");
  };
  EXPECT_EQ(said("05:00:00"), Json::array());
  // The night voice runs past midnight: it is heard at 18:00 and at 04:59:59, but no longer at
  // 05:00:00.
  EXPECT_EQ(said("04:59:59"), Json({"night"}));
  EXPECT_EQ(StatusOf("/user/albumvoice/listen", "voiceID=love"), 403);

  account.FinishStory("main_story_chara_1");
  EXPECT_EQ(said("18:00:00"), Json::array({"night", "love"}));
  Post("/user/albumvoice/listen", "voiceID=love");
  EXPECT_EQ(Column(Post("user/albumvoice/get")["voices"], "listened"), Json({false, true}));
}

// A birthday on the 29th of February is kept on the 28th in the other years.
TEST_F(Stories, OnTheBirthdayTheResidentSaysOnlyHisWish) {
  const auto said = [&](const std::string& date) {
    return Column(Post("user/homevoice/get", "localTime=" + date + "+20:00:00")["voices"], "voiceID");
  };
  EXPECT_EQ(said("2030-02-28"), Json({"night"})) << "no birthday is registered";
  Post("user/birthday/save", "birthday=2000-02-29");
  // The date is taken from the request's localTime, so the server's clock need not move. 2030 has
  // no 29th of February and the wish falls on the 28th; 2032 has one, so its 28th is an ordinary
  // night.
  for (const auto& [date, voices] : {std::pair<std::string, Json>{"2030-02-28", {"wish"}},
                                     {"2030-03-01", {"night"}},
                                     {"2032-02-28", {"night"}},
                                     {"2032-02-29", {"wish"}}}) {
    EXPECT_EQ(said(date), voices) << date;
  }
  // The wish is missing from the album even after it was said, while love is listed without having
  // been heard.
  EXPECT_EQ(Column(Post("user/albumvoice/get")["voices"], "voiceID"), Json({"night", "love"}));
}

}  // namespace
}  // namespace orchard::server
