#include "client.h"

namespace orchard::server {
namespace {

class Events : public ServerTest {
 protected:
  Json Lantern(const std::string& endpoint) { return Post("event/" + endpoint, "eventID=lantern"); }
  Json Listed(const std::string& key) { return Column(Post("event/get")["events"], key); }
  Json Route() { return Lantern("status")["scenarioStatus"][1]; }
  Json End(const std::string& scenario) { return Post("event/scenario/end", "scenarioID=" + scenario + "&route=1"); }
  Json Rewards() { return Column(Lantern("reward/status")["rewardResults"], "rewardStatus"); }
};

TEST_F(Events, ARouteRunsFromJoiningToItsRewards) {
  EXPECT_EQ(Lantern("start")["selectableStories"][0]["firstScenarioID"], "lantern_0");
  EXPECT_EQ(Listed("status"), Json({1, 0, 0}));
  Json prologue = End("lantern_0");
  EXPECT_FALSE(prologue.contains("clearPresentID") || prologue.contains("clearReadScenarios"));
  EXPECT_FALSE(Route().contains("currentEventScenarioID"));
  EXPECT_EQ(Lantern("end/get")["eventStories"][1]["stages"][0]["firstScenarioID"], "lantern_1");

  EXPECT_EQ(Column(End("lantern_1")["nextScenarios"], "route1RequiredMissionPoint"), Json({100, 0}));
  EXPECT_EQ(Listed("progress")[0], 50);
  server.AdvanceClock(3 * kDay);
  EXPECT_EQ(Lantern("status")["restTime"], 4 * kDay);

  Json ending = End("lantern_happy");
  EXPECT_EQ(End("lantern_happy"), ending);
  EXPECT_EQ(Column(ending["specialPresentIDs"], "presentItemID"), Json({"letter"}));
  EXPECT_EQ(ending["clearReadScenarios"][0]["storyID"], "lantern_ren");
  EXPECT_EQ(Rewards(), Json::array({"cleard", "failed"}));
  EXPECT_EQ(Listed("progress")[0], 100);
  EmptyTheBox();
  EXPECT_EQ(account.State().hearts, 30);
  EXPECT_EQ(account.State().gems, 0);
  EXPECT_EQ(End("lantern_1")["nextScenarios"].size(), 2) << "a cleared route starts over";
}

TEST_F(Events, JoiningAgainCostsGemsOnceAndResetsTheRoutes) {
  account.FinishScenario("lantern_1").SetPoints("lantern_ren", 5, 5).SetGems(4);
  Post("event/start", "eventID=regatta");
  EXPECT_EQ(Lantern("status")["status"], "end");
  EXPECT_EQ(Lantern("start")["accept"], "short coin");
  Lantern("end");
  EXPECT_EQ(Listed("status"), Json({0, 1, 0})) << "neither may touch the event that is joined now";

  account.SetGems(11);
  Lantern("start");
  Lantern("start");
  EXPECT_EQ(account.State().gems, 6);
  EXPECT_EQ(Route()["currentMissionPoint"], 0);
  EXPECT_FALSE(Route().contains("currentEventScenarioID"));
  EXPECT_EQ(Lantern("read/get")["events"][1]["stages"][0]["scenarios"][0]["readable"], true);
}

TEST_F(Events, AnExpiredEventSaysSoUntilAndAfterItIsEnded) {
  account.JoinEvent("lantern").SetGems(1);
  server.AdvanceClock(7 * kDay - 1);
  EXPECT_NE(Lantern("status")["status"], "end");
  server.AdvanceClock(1);
  EXPECT_EQ(Lantern("status")["status"], "end");
  EXPECT_EQ(Listed("status")[0], 1);
  EXPECT_EQ(StatusOf("event/missionpoint/add", "usePoint=1&eventID=lantern&eventStoryID=lantern_ren"), 409);

  Lantern("end");
  Lantern("end");
  EXPECT_EQ(Listed("status")[0], 0);
  EXPECT_EQ(End("lantern_1")["status"], "end");
  EXPECT_FALSE(Route().contains("currentEventScenarioID"));
}

TEST_F(Events, APastEventIsOpenInTheAlbumOnly) {
  EXPECT_EQ(Listed("inTime"), Json({true, true, false}));
  EXPECT_EQ(Listed("played"), Json({false, false, true}));
  EXPECT_EQ(StatusOf("event/start", "eventID=harvest"), 409);
  EXPECT_EQ(Post("event/read/get", "eventID=harvest")["events"][0]["stages"][0]["scenarios"][0]["readable"], true);
  const std::string repeatedFields = "eventID=harvest&lang=en&eventID=harvest&scenarioID=harvest_0&lang=en";
  EXPECT_EQ(Post("event/scenario/start", repeatedFields)["route1ScenarioData"], "Hay.");
}

}  // namespace
}  // namespace orchard::server
