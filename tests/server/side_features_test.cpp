/*
 * Plays the quiz, the random game and the stress check and reads the notices, all through requests
 * to the test's server, and compares the answers with the numbers of the fixture content. Mission
 * points come back as running totals, so a gain is the difference between two answers, and the
 * order of the requests matters.
 */
#include "client.h"

namespace orchard::server {
namespace {

using SideFeatures = ServerTest;

const std::string kStories = "&storyID=main_story_chara_1&eventStoryID=lantern_ren";

// The arguments are pasted in as raw JSON, so a test can also send a wrong type or an empty list.
// CheckBody("3,3", "2") answers A with [3,3] and B, C and D with [2] each.
std::string CheckBody(const std::string& a, const std::string& others = "") {
  return R"({"lang":"en","answerA":[)" + a + R"(],"answerB":[)" + others + R"(],"answerC":[)" + others +
         R"(],"answerD":[)" + others + R"(],"resumeCount":1})";
}

TEST_F(SideFeatures, TheQuizCreditsTheStoryAndOnlyAJoinedRoute) {
  const auto totals = [&](const std::string& form) {
    Json answer = Post("user/minigame/play", form + kStories);
    return Json({answer["mainStoryMissionPoint"], answer["eventStoryMissionPoint"]});
  };
  EXPECT_EQ(Post("minigame/get", "storyID=main_story_chara_1")["selections"].size(), 3);
  Post("user/minigame/play");
  EXPECT_EQ(totals("selection=2&minigameID=quiz"), Json({50, 0}));
  account.JoinEvent("lantern");
  // Two skips add 30 each, so the story goes from 50 to 110. The event was joined after the first
  // 50 and holds only the new 60.
  EXPECT_EQ(totals("skipCount=2"), Json({110, 60}));
  // A count of 999 adds just 30 to both, the worth of one skip.
  EXPECT_EQ(totals("skipCount=999"), Json({140, 90}));
}

TEST_F(SideFeatures, AQuestionIsAboutTheResidentOfTheStoryThatItIsAskedOn) {
  std::map<std::string, std::set<std::string>> asked;
  // The question is drawn at random, so many draws are collected before the sets are compared.
  for (int draw = 0; draw < 40; ++draw) {
    for (const char* story : {"main_story_chara_1", "main_story_common", ""}) {
      asked[story].insert(Post("minigame/get", std::string("storyID=") + story)["minigameID"]);
    }
  }
  EXPECT_EQ(asked["main_story_chara_1"], std::set<std::string>{"quiz"}) << "never one about another resident";
  EXPECT_EQ(asked["main_story_common"], (std::set<std::string>{"quiz", "julian"}));
  EXPECT_EQ(asked[""], (std::set<std::string>{"quiz", "julian"}));
}

TEST_F(SideFeatures, TheRandomGamePaysByItsResult) {
  std::map<std::string, std::set<int>> gains;
  int total = 0;
  for (int play = 0; play < 40; ++play) {
    Json answer = Post("user/randomgame/play", "storyID=main_story_chara_1&eventStoryID=");
    // exchange stores the new total and hands back the one before: a total that goes from 50 to 80
    // is a gain of 30.
    const int before = std::exchange(total, answer["mainStoryMissionPoint"]);
    gains[answer["result"]].insert(total - before);
  }
  // Fails if a result never came up, or if one result paid two different amounts.
  EXPECT_EQ(gains, (decltype(gains){{"win", {50}}, {"draw", {30}}, {"lose", {20}}}));
  EXPECT_EQ(Post("user/randomgame/play", "skipCount=999" + kStories)["mainStoryMissionPoint"], total + 30);
}

TEST_F(SideFeatures, AStressCheckIsScoredAndPaysOncePerEnding) {
  const auto take = [&](const std::string& answers) {
    Json questions = Post("user/check/start", "category=A");
    EXPECT_EQ(questions["questionA"].size(), 2);
    EXPECT_EQ(questions["questionD"], Json::array());
    return Post("user/check/finish", CheckBody(answers));
  };
  Json first = take("1,1");
  EXPECT_EQ(first["A"]["comment"], "calm");
  EXPECT_EQ(Post("user/check/finish", CheckBody("1,1")), first) << "a repeat is no new check";
  EXPECT_EQ(take("2,2")["A"]["comment"], "busy");
  // Two checks have been taken, but only the first paid. The ending finished next lets the third
  // pay 10 again.
  EXPECT_EQ(account.State().hearts, 10);
  account.FinishStory("main_story_chara_1");
  EXPECT_EQ(take("3,3")["addPoint"], 10);
  EXPECT_EQ(Post("user/check/finish", CheckBody("3,3", "2"))["all"]["comment"], "hard");

  Post("user/check/memo/add", "memo=rain+%26+wind&id=3");
  Json history = Post("user/check/get")["history"];
  // Newest first, and the oldest of the four checks is no longer listed.
  EXPECT_EQ(Column(history, "id"), Json({4, 3, 2}));
  EXPECT_EQ(history[1]["memo"], "rain & wind");
  EXPECT_EQ(Post("user/check/incentive")["playCount"], Json({{"A", 3}, {"B", 0}, {"C", 0}, {"all", 1}}));
  for (const char* wrong : {"", "1", "0,1", "1,4", "1,\"2\"", "1,-1"}) {
    EXPECT_EQ(StatusOf("user/check/finish", CheckBody(wrong)), 400) << wrong;
  }
}

TEST_F(SideFeatures, NoticesOpenAndCloseWithTheClock) {
  EXPECT_EQ(Column(Post("info/get")["info"], "infoOpenDate"), Json({"2030-04-30 00:00:00"}));
  EXPECT_EQ(Column(Post("limitinfo/get")["limitInfo"], "id"), Json({3}));
  server.AdvanceClock(2 * kDay);
  EXPECT_EQ(Column(Post("info/get")["info"], "id"), Json({1, 2}));
  EXPECT_EQ(Post("limitinfo/get")["limitInfo"], Json::array());
}

}  // namespace
}  // namespace orchard::server
