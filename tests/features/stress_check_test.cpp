/*
 * Walks through the stress check from consent and questions to result, memo and history, and
 * compares the screens with the requests that reach the server. The first test answers all 13
 * questions, the second only the three of category C. Both end by changing the shared answers
 * checkGet or checkStart by hand, to show states that the normal flow does not produce.
 */
#include "features/features_test.h"
#include "features/stress_check/stress_check_manager.h"
#include "ui/motion/gauge_mask_script.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

class StressCheck : public FeaturesTest {
 protected:
  // Stores the consent beforehand, so that Page/Start leads straight to the questions without the
  // dialog that the first test has to answer.
  void Begin(const std::string& category) {
    prefs::SetInt(keys::kMentalPrivacyPolicy, 1);
    game.Tap("Categories/" + category);
    Go("Page/Start", "StressCheckMain");
  }
  // Typing adds to what the memo already holds: "!" after "slept badly" gives "slept badly!".
  void WriteMemo(std::string_view words) {
    game.Tap("Report/Memo");
    game.Type(words);
    game.Key("return");
    game.Settle();
  }
  float Progress() const { return game.Find("Card/Progress").GetBelow<GaugeMaskScript>()->value; }
};

TEST_F(StressCheck, FromTheConsentToTheHistory) {
  const AccountEditor account = StartAtHome([](AccountEditor& player) { player.SetHearts(0); });
  Go("StressCheckTop", "StressCheckTop");
  EXPECT_FALSE(Enabled("Page/Start"));
  game.Tap("Page/History");
  game.UntilText("Your last three results");
  game.Tap("Dialog/Close");

  game.Tap("Categories/all");
  game.Tap("Page/Start");
  EXPECT_TRUE(game.SeesText("This check is not medical advice."));
  game.Tap("Dialog/No");
  EXPECT_THAT(server.Requests("user/check/start"), IsEmpty());
  game.Tap("Page/Start");
  Go("Dialog/Yes", "StressCheckMain");

  game.Tap("Answer3");
  game.Tap("Page/Next");
  EXPECT_FLOAT_EQ(Progress(), 1 / 13.f);
  game.Tap("Page/Previous");
  // One step back more than was taken forward: at the first question this must change nothing.
  game.Tap("Page/Previous");
  EXPECT_EQ(Progress(), 0);
  EXPECT_TRUE(game.Sees("Answer1/Chosen"));
  for (int question = 0; question < 13; ++question) {
    // Cycles through answers 2, 3 and 4. The 13 are split in order into groups of 4, 4, 3 and 2,
    // so B begins with question 4 (4 % 3 + 2 = 3) and D with question 11 (11 % 3 + 2 = 4).
    game.Tap("Answer" + std::to_string(question % 3 + 2));
    game.Tap("Page/Next");
  }
  game.UntilText("neither a diagnosis");
  EXPECT_TRUE(game.SeesText("neither a diagnosis nor medical advice"));
  EXPECT_EQ(Last("user/check/finish").body,
            R"({"lang":"en","answerA":[2,3,4,2],"answerB":[3,4,2,3],"answerC":[4,2,3],"answerD":[4,2],"resumeCount":)" +
                std::to_string(prefs::GetInt(keys::kResumeCount, 1)) + "}");
  game.Tap("Dialog/Close");
  game.UntilText("Hearts earned with this stress check: 30");
  game.Tap("Dialog/Close");
  EXPECT_EQ(account.State().hearts, 30);
  EXPECT_EQ(game.TextOf("Header/Hearts"), "30");
  const std::string comments = game.TextOf("Report/Comments");
  EXPECT_EQ(std::ranges::count(comments, '\n'), 4) << "five comments, a line each";
  EXPECT_FALSE(comments.ends_with('\n')) << "no empty line after the last";

  WriteMemo("slept badly");
  ASSERT_EQ(server.Requests("user/check/memo/add").size(), 1);
  Go("Page/Checks", "StressCheckTop");
  game.Tap("Untaken");
  EXPECT_TRUE(game.Sees("Categories/A") && !game.Sees("Categories/all"));

  game.Tap("Page/History");
  EXPECT_EQ(game.TextOf("Report/Comments"), comments);
  EXPECT_EQ(game.TextOf("MemoText"), "slept badly");
  EXPECT_FALSE(Enabled("Tab1"));
  WriteMemo("!");
  game.Tap("Tab0");
  EXPECT_EQ(game.TextOf("MemoText"), "slept badly!");
  EXPECT_FALSE(Logged("slept"));

  for (const auto& [date, shown] : {std::pair{"2019-03-07 23:10:05", "Mar 7"}, {"yesterday", ""}}) {
    // Changes the entry in memory; the tap on its tab then draws the label again. An unreadable
    // date must leave the label empty.
    checkGet->history[0].date = std::string(date);
    game.Tap("Tab0");
    EXPECT_EQ(game.TextOf("Tab0/Label"), shown);
  }
}

TEST_F(StressCheck, OneCategorySendsTheOthersEmptyAndNoQuestionsLeaveTheGaugeEmpty) {
  StartAtHome();
  prefs::SetInt(keys::kMentalAlert, 1);
  Go("StressCheckTop", "StressCheckTop");
  Begin("C");
  // No answer is tapped, so the preset first one counts and C is sent as three ones.
  for (int question = 0; question < 3; ++question) game.Tap("Page/Next");
  game.UntilText("Hearts earned with this stress check: 10");
  EXPECT_THAT(Last("user/check/finish").body, HasSubstr(R"("answerA":[],"answerB":[],"answerC":[1,1,1],"answerD":[])"));
  game.Tap("Dialog/Close");

  Go("Page/Checks", "StressCheckTop");
  Begin("C");
  for (int question = 0; question < 3; ++question) game.Tap("Page/Next");
  game.UntilScreen("StressCheckResult");
  // Gives a hearts dialog time to appear, since checking at once could miss a late one.
  game.Wait(30);
  EXPECT_EQ(checkFinish->addPoint.value_or(0), 0) << "a category pays once";
  EXPECT_FALSE(game.Sees("Dialog/Close"));

  checkStart = CheckStart();
  screens::Load("StressCheckMain");
  game.Wait(5);
  // Comparing with 0 also fails on NaN, so a share worked out as 0 / 0 would not pass.
  EXPECT_EQ(Progress(), 0);
  EXPECT_FALSE(game.Sees("Answer1"));
}

}  // namespace
}  // namespace orchard
