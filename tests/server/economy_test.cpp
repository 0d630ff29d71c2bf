#include <thread>

#include "client.h"

namespace orchard::server {
namespace {

using Economy = ServerTest;

TEST_F(Economy, APurchaseWaitsInTheBoxCreditsOnceAndIsListedFor14Days) {
  const std::string id = Post("user/present/add", "presentID=gems_10")["presentID"];
  EXPECT_EQ(Post("storeitem/log/add", "storeItemID=gems&amount%20=1")["purchaseCount"], 1);
  EXPECT_EQ(Post("user/status")["coin"], 0);
  EXPECT_EQ(Post("user/present/get")["presents"][0]["status"], 1);

  Post("user/present/use", "presentID=" + id);
  server.AdvanceClock(14 * kDay);
  Json received = Post("user/present/get")["presents"][0];
  EXPECT_EQ(received["status"], 0);
  EXPECT_EQ(received["receivedDate"], "2030-05-01 12:00:00");
  server.AdvanceClock(1);
  EXPECT_EQ(Post("user/present/get")["presents"], Json::array());
  Post("user/present/use", "presentID=" + id);
  EXPECT_EQ(Post("user/status")["coin"], 10);
}

TEST_F(Economy, OneTimeGiftsComeOnceAndFragmentsBecomeAGem) {
  for (int i = 0; i < 3; ++i) {
    for (const std::string gift : {"adblock", "share_incentive", "free_reward_item001"}) {
      Post("user/present/add", "presentID=" + gift);
    }
    EmptyTheBox();
    EXPECT_EQ(Post("user/status")["coinFragments"], (i + 1) % 3);
  }
  EXPECT_EQ(account.State().gems, 2);
  EXPECT_EQ(Post("user/adblock/check")["adBlock"], true);
  Post("storeitem/log/add", "storeItemID=quiet&amount+=1");
  EXPECT_EQ(Column(Post("storeitem/get")["storeItems"], "isNonConsumablePurchased"), Json({false, true}));
}

TEST_F(Economy, ParallelRequestsNeitherCreditTwiceNorOverspend) {
  account.GivePresent("gems_10");
  std::atomic<int> refills = 0;
  constexpr int kDevices = 16;
  std::vector<std::jthread> devices;
  devices.reserve(kDevices);
  for (int i = 0; i < kDevices; ++i) {
    devices.emplace_back([&] {
      Client device(server.Origin(), account.token);
      device.Post("user/present/use", "presentID=1");
      device.Post("user/scenario/finish", "scenarioID=ren_1&choice=1&route=1");
      refills += device.Try("user/stamina/add", "usePoint=1").status == 200;
    });
  }
  devices.clear();
  EXPECT_EQ(refills, 10);
  EXPECT_EQ(account.State().gems, 0);
  EXPECT_EQ(account.ProgressIn("main_story_chara_1").storyPoints, 10);
}

TEST_F(Economy, TheLoginBonusComesOnceADayAndLoops) {
  Json titles;
  for (int day = 1; day <= 4; ++day) {
    EXPECT_EQ(Post("user/loginbonus/get")["currentDay"], day - 1);
    Json bonus = Post("user/loginbonus/add", "day=" + std::to_string(day));
    EXPECT_EQ(Post("user/loginbonus/add", "day=" + std::to_string(day + 1)), bonus);
    titles.push_back(Post("user/present/use", "presentID=" + bonus["presentID"].dump())["items"][0]["itemMID"]);
    server.AdvanceClock(kDay);
  }
  EXPECT_EQ(titles, Json({"gems_10", "hearts_30", "free_reward_item001", "hearts_30"}));
}

TEST_F(Economy, TheLoginBonusFollowsTheDevicesMidnightButNotATakeOver) {
  Time now = 20'000 * kDay + 13 * kHour;  // late evening, nine hours to the east
  server.SetClock([&] { return now; });
  Post("user/loginbonus/add", "day=1");
  now += 9 * kHour;
  EXPECT_EQ(Post("user/loginbonus/add", "day=2")["currentDay"], 2);

  now += kHour;
  account.SetPassword("apple123");
  const std::string takeOver = "platform=android&password=apple123&transferCode=" + account.transferCode;
  client.token = Post("transfer/do", takeOver)["userToken"];
  EXPECT_EQ(Post("user/loginbonus/add", "day=3")["currentDay"], 2);
}

TEST_F(Economy, RefillsAnswerWithTheGemsLeft) {
  account.JoinEvent("lantern").SetGems(12).SetHearts(99);
  const std::string ren = "&storyID=main_story_chara_1";
  const std::string route = "&eventID=lantern&eventStoryID=lantern_ren";
  const std::tuple<std::string, std::string, Json> cases[] = {
      {"user/storypoint/addStoryGauge", "3&storyGauge=1", {{"point", 9}, {"addGauge", 3}}},
      {"user/stamina/add", "1", {{"point", 8}}},
      {"user/storypoint/addStoryPoint", "2" + ren, {{"point", 6}, {"addStoryPoint", 20}, {"currentStoryPoint", 20}}},
      {"user/missionpoint/add", "1" + ren, {{"point", 5}, {"addMissionPoint", 100}, {"currentMissionPoint", 100}}},
      {"event/storypoint/add", "1" + route, {{"point", 4}, {"addStoryPoint", 10}, {"currentStoryPoint", 10}}},
      {"event/missionpoint/add", "4" + route, {{"point", 0}, {"addMissionPoint", 400}, {"currentMissionPoint", 400}}},
  };
  for (const auto& [endpoint, form, answer] : cases) EXPECT_EQ(Post(endpoint, "usePoint=" + form), answer);
  for (const auto& [endpoint, form, answer] : cases) EXPECT_EQ(StatusOf(endpoint, "usePoint=" + form), 409);
}

TEST_F(Economy, ATradeUnlocksAtOnceAndChargesOnce) {
  const std::string form = "shopItemID=picnic&purchaseType=point&amount=1";
  account.SetHearts(29);
  EXPECT_EQ(StatusOf("shopitem/buy", form), 409);
  EXPECT_EQ(Post("shopitem/get")["shopitems"][0]["purchasedCount"], 0);

  account.SetHearts(70);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Post("shopitem/buy", form)["pointPrice"], 30);
  EXPECT_EQ(Post("user/status")["point"], 40);
  Json item = Post("shopitem/get")["shopitems"][0];
  EXPECT_EQ(item["purchasedCount"], 1);
  EXPECT_EQ(item["imagePath"], "list.png;popup.png");
  EXPECT_EQ(StatusOf("user/sidestory/start", "sideStoryID=picnic"), 200);
}

TEST_F(Economy, AGachaBoxGivesEveryPrizeOnce) {
  account.SetGems(5);
  Json first = Post("user/gacha/play", "gachaID=box&all=false");
  EXPECT_EQ(first["afterPaidPoint"], 3);
  const Json prizes = Post("user/gacha/detail", "gachaID=box")["gachas"]["items"];
  EXPECT_EQ(Row(prizes, "have", true)["presentID"], first["present"][0]["items"][0]["itemMID"]);
  EXPECT_EQ(StatusOf("user/gacha/play", "gachaID=box&all=true"), 409);

  account.SetGems(6);
  EXPECT_EQ(Column(Post("user/gacha/play", "gachaID=box&all=true")["present"], "presentID"), Json({2, 3}));
  EXPECT_EQ(StatusOf("user/gacha/play", "gachaID=box&all=false"), 409);
  EXPECT_EQ(Post("user/gacha/get")["gachas"][0]["haveItemCount"], 3);
  EmptyTheBox();
  const Account state = account.State();
  EXPECT_EQ(Json({state.gems, state.hearts, state.fragments, state.ownedSideStories.size()}), Json({2, 30, 1, 1}));
}

}  // namespace
}  // namespace orchard::server
