/*
 * Feeds prepared answers through Receive and checks what each one leaves behind in the shared
 * records, the globals and the saved preferences. KnowThePlayer first stores the character and
 * status records that many effects build on; the last test leaves it out on purpose. Where a test
 * calls prefs::Reload, it reads back what was really saved, not what is only in memory.
 */
#include "core/answer_queries.h"
#include "core/player_names.h"
#include "core/road_test.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

struct AnswerEffects : RoadTest {
  // Gives 30 hearts and 10 story points with the first character. The argument says what is still
  // to read there: "[{}]" means one more scenario, "[]" an ended story.
  void KnowThePlayer(const std::string& nextScenarios = "[{}]") {
    Receive("character/get", R"({"characters":[{},{},{},{},{},{},{},{"storyID":"x"}]})");
    Receive("user/status", R"({"coin":9,"point":30,"scenarioStatus":[
      {"storyID":"main_story_chara_1","currentStoryPoint":10,"nextScenarios":)" +
                               nextScenarios + "}]}");
  }
};

TEST_F(AnswerEffects, RegisteringStoresTheAccountOnlyWithAToken) {
  EXPECT_FALSE(Receive("user/register", R"({"userID":5})").ok);
  EXPECT_EQ(userToken, account.token);
  deviceID = "device";
  Receive("user/register", R"({"userID":5,"userToken":"token","transferCode":"code"})");
  // After the reload, only values that the effect itself saved are left to compare.
  prefs::Reload();
  EXPECT_EQ(userToken + prefs::GetString(keys::kUserToken), "tokentoken");
  EXPECT_EQ(prefs::GetString(keys::kTransferCode) + prefs::GetString(keys::kDeviceId), "codedevice");
  EXPECT_EQ(prefs::GetInt(keys::kUserId), 5);
}

TEST_F(AnswerEffects, ATakeOverKeepsOnlyWhatBelongsToTheDevice) {
  prefs::SetInt(keys::kFirstStartup, 1);
  prefs::SetString(keys::Timestamp("fr"), "stamp");
  prefs::SetFloat(keys::kBgmVolume, 0.5f);
  StoryGaugeSet(1);
  isPrologue = true;
  // An answer without a token fails before anything is wiped, so the volume is still there.
  EXPECT_FALSE(Receive("transfer/do", R"({"userID":5})").ok);
  EXPECT_TRUE(prefs::HasKey(keys::kBgmVolume));

  EXPECT_TRUE(Receive("transfer/do", R"({"userID":5,"userToken":"moved"})").answered);
  prefs::Reload();
  EXPECT_EQ(prefs::GetString(keys::kUserToken), "moved");
  EXPECT_EQ(prefs::GetString(keys::Timestamp("fr")), "stamp");
  // The story gauge was set to 1 above and comes back full at 5, while the first-startup mark
  // keeps its value.
  const std::pair<const char*, int> numbers[] = {
      {keys::kFirstStartup, 1}, {keys::kLanguageType, 3}, {keys::kCharaSelected, 1}, {keys::kStoryGauge, 5}};
  for (const auto& [key, value] : numbers) EXPECT_EQ(prefs::GetInt(key), value) << key;
  EXPECT_FALSE(prefs::HasKey(keys::kBgmVolume) || isPrologue);
  EXPECT_EQ(storyGauge, 5);
}

TEST_F(AnswerEffects, TheLastAndroidEntryDecidesOnAnUpdate) {
  // An iOS entry has no say, and the second case also shows that a flag set by an earlier answer
  // is cleared. In the third the later Android entry counts, with its versions separated by
  // semicolons.
  const std::pair<std::string, bool> cases[] = {
      {R"({"platform":"android","version":"1.0.01"})", true},
      {R"({"platform":"ios","version":"2.0.0"})", false},
      {R"({"platform":"android"},{"platform":"android","version":"0.9.0;1.0.0"})", false}};
  for (const auto& [versions, update] : cases) {
    Receive("app/version/get", R"({"versions":[)" + versions + "]}");
    EXPECT_EQ(isUpdate, update) << versions;
  }
}

TEST_F(AnswerEffects, CharactersGetTheirStoriesByPosition) {
  KnowThePlayer();
  EXPECT_EQ(GetCharacterData(6)->storyID, "main_story_chara_6");
  // The server sent "x" at this position, but the story follows from the position alone, and
  // number 7 has none.
  EXPECT_EQ(GetCharacterData(7)->storyID, "");
  Receive("user/status/current/get", R"({"mainStatus":{"storyID":"main_story_chara_4"}})");
  EXPECT_EQ(selectCharaNumber, 4);
  // An answer without a story falls back to character 1; the 4 chosen just before proves that this
  // is no leftover.
  Receive("user/status/current/get", "{}");
  EXPECT_EQ(prefs::GetInt(keys::kSelectCharaNumber), 1);
}

TEST_F(AnswerEffects, AFinishShowsAffectionThatChangedOrEndedTheStory) {
  const struct {
    const char* next;
    int points;
    bool shown;
    // The player starts each case at 10 points. With more to read, 15 shows a rise from 10, while
    // 10 shows nothing. At a story's end, 5 is shown as a rise from 0, and 0 points show nothing.
    int before;
  } cases[] = {{"[{}]", 10, false, 10}, {"[{}]", 15, true, 10}, {"[]", 0, false, 10}, {"[]", 5, true, 0}};
  for (const auto& [next, points, shown, before] : cases) {
    KnowThePlayer(next);
    // Cleared by hand, so that a pop-up from the case before cannot pass for this one's.
    isShowAffectionPOP = false;
    Receive("user/scenario/finish", R"({"currentStoryPoint":)" + std::to_string(points) + "}");
    EXPECT_EQ(std::tie(isShowAffectionPOP, beforeAffection, nowAffection), std::tie(shown, before, points));
  }
}

TEST_F(AnswerEffects, SpendingUpdatesTheBalanceAndWhatWasBought) {
  KnowThePlayer();
  Receive("user/storypoint/addStoryGauge", R"({"point":6,"addGauge":3})");
  // `point` in these answers is the new gem balance, not the hearts. The gauge goes from 5 to 8,
  // so bought tickets may exceed a full gauge.
  EXPECT_EQ(std::pair(Gems(), storyGauge), std::pair(6, 8));
  Receive("user/missionpoint/add", R"({"point":5,"currentMissionPoint":100})");
  Receive("user/storypoint/addStoryPoint", R"({"point":4,"currentStoryPoint":20})");
  EXPECT_EQ(GetCurrentScenarioStatus()->currentMissionPoint, 100);
  EXPECT_EQ(GetCurrentScenarioStatus()->currentStoryPoint, 20);
  MiniGameGaugeSet(0);
  Receive("user/stamina/add", R"({"point":3})");
  EXPECT_EQ(std::pair(Gems(), miniGameGauge), std::pair(3, 5));
  Receive("shopitem/buy", R"({"pointPrice":12})");
  // The answer carries the price, not the balance: 30 - 12 = 18. Without a price, as below, the
  // balance becomes unknown instead of staying at 18.
  EXPECT_EQ(Hearts(), 18);
  Receive("shopitem/buy", "{}");
  EXPECT_FALSE(userStatus->point);
}

TEST_F(AnswerEffects, EffectsOnRecordsThatWereNeverFetchedAreSkipped) {
  // No record was stored here, so each effect must pass over what it cannot find. The name needs
  // no record and is still taken.
  for (const char* path : {"user/scenario/finish", "user/name/save", "user/storypoint/addStoryPoint", "shopitem/buy",
                           "event/missionpoint/add", "user/gacha/play", "storeitem/log/add", "user/loginbonus/add",
                           "user/status/current/get"}) {
    EXPECT_TRUE(Receive(path, R"({"firstName":"Ada","currentStoryPoint":5})").answered) << path;
  }
  EXPECT_FALSE(userStatus || isShowAffectionPOP);
  EXPECT_EQ(PlayerNames::playername, "Ada");
}

}  // namespace
}  // namespace orchard
