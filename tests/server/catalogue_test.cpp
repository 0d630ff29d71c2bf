/*
 * Checks the catalogue from two sides. The first test loads small faulty files and expects an
 * error that names the fault. The second plays the content through the HTTP API, once for each
 * language: it reads all stories and the running event, collects the goods, and then expects every
 * still and voice to be open. All its answers pass through one Post method, which gathers the keys
 * that came back null for a final check.
 */
#include "server/catalogue/catalogue.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "client.h"

namespace orchard::server {
namespace {

TEST(Catalogue, AFaultyEntryStopsTheStartAndIsNamed) {
  // Each pair is the text of a catalogue file and a part of the message expected for it.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"presents": [)", "more.json"},
      {R"({"tips": [{"id": "t", "title": {"en": "Only English"}}]})", "'ja' not found"},
      {R"({"presents": [{"id": "gems_10"}]})", "present gems_10 occurs twice"},
      {R"({"gachas": [{"id": "g", "prizes": ["pony"]}]})", "g names the unknown \"pony\""},
      {R"({"stills": [{"id": "s", "unlock": {"story": "main_story_common", "stage": 100}}]})", "s is unlocked by"},
      {R"({"stories": [{"id": "s", "stages": [{"id": "bare", "stage": 1}]}]})", "bare has no scenarios"},
      {R"({"sideStories": [{"id": "s", "routes": [{}], "choices": [{}, {}]}]})", "s has an empty choice"},
      {R"({"events": [{"id": "e", "running": true, "playDays": 1, "routes": [{"id": "e_prologue", "characters":
          ["common"], "stages": [{"id": "e_common", "stage": 1, "scenarios": [{"id": "e_1", "routes": [{}]}]}]}]}]})",
       "e_prologue must name a resident first"},
      {R"({"quizzes": [{"id": "q", "character": "chara_01", "answers": [{"points": 50}, {"points": 50}, {"points": 20}]}]})",
       "q needs one answer that earns more than the others"},
      {R"({"quizzes": [{"id": "q", "answers": [{"points": 50}, {"points": 30}, {"points": 20}]}]})",
       "q must name a resident"},
      {R"({"quizzes": [{"id": "q", "character": "chara_09", "answers": [{"points": 50}, {"points": 30}, {"points": 20}]}]})",
       "q names the unknown \"chara_09\""},
  };
  const ScratchFolder folder;
  // The faulty file is loaded beside the fixture's own, which is what makes a single gems_10 a
  // duplicate.
  std::filesystem::copy(ORCHARD_SERVER_FIXTURE "/server/catalogue", folder.path);
  for (const auto& [file, complaint] : cases) {
    // The temporary stream overwrites more.json and closes it at the end of the statement, so the
    // load below sees this case alone and in full.
    std::ofstream(folder.path + "/more.json") << file;
    EXPECT_THAT([&] { LoadCatalogue(folder.path); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
  }
}

// Plays the built content as a player who never pays and always takes the kindest choice.
class SampleContent : public testing::TestWithParam<std::string> {
 protected:
  Json Post(const std::string& endpoint, const std::string& form = "") {
    Json answer = client.Post(endpoint, form + "&lang=" + GetParam());
    CollectNullKeys(answer);
    return answer;
  }

  // The game reads a null as absent, which only texts, lists and some numbers may be: for a plain number or a
  // boolean it is a mapping failure, and the request is sent again for ever.
  void CollectNullKeys(const Json& value) {
    for (const auto& [key, inner] : value.items()) {
      // For an array, items() gives the index as key; without the is_object check a null in a list
      // would be noted as "0".
      if (inner.is_null() && value.is_object()) nullKeys.insert(key);
      if (inner.is_structured()) CollectNullKeys(inner);
    }
  }

  static int BestChoice(const Json& start) {
    const auto points = [&](int choice) { return start.value("choice" + std::to_string(choice) + "GetStoryPoint", 0); };
    // max returns the first of equal values: points of 0, 3 and 3 give choice 2, and a scenario
    // without any points gives 1.
    return std::ranges::max({1, 2, 3}, {}, points);
  }

  // Follows the first of the next scenarios, which at a branch is the happy ending.
  void Play(const std::string& storyID, std::string scenarioID, const std::string& eventID = "") {
    // Events have their own endpoints and name the next scenario by eventScenarioID, but the
    // requests still send it as scenarioID.
    const bool event = !eventID.empty();
    const std::string path = event ? "event/scenario/" : "user/scenario/";
    while (!scenarioID.empty()) {
      Json start = Post(path + "start", fmt::format("eventID={}&scenarioID={}", eventID, scenarioID));
      EXPECT_NE(start["title"], "") << scenarioID;
      EXPECT_NE(start["route1ScenarioData"], "") << scenarioID;
      // Checked before the scenario is finished, so what it earns cannot count toward what it
      // requires.
      EXPECT_GE(account.ProgressIn(storyID).storyPoints, start["route1RequiredStoryPoint"]) << scenarioID;
      Json end = Post(path + (event ? "end" : "finish"),
                      "scenarioID=" + scenarioID + "&route=1&choice=" + std::to_string(BestChoice(start)));
      scenarioID =
          end["nextScenarios"].empty() ? "" : end["nextScenarios"][0][event ? "eventScenarioID" : "scenarioID"];
    }
  }

  void CollectGoods() {
    // Gems and hearts are set high to pay for what follows. The box is emptied last, so that it
    // takes in whatever the earlier steps put there.
    account.SetGems(1000).SetHearts(1000);
    for (const std::string gift : {"adblock", "login_reward_item001", "free_reward_item001", "share_incentive"}) {
      Post("user/present/add", "presentID=" + gift);
    }
    for (const std::string id : Column(Post("shopitem/get")["shopitems"], "shopItemID")) {
      Post("shopitem/buy", "purchaseType=point&amount=1&shopItemID=" + id);
    }
    for (const std::string id : Column(Post("user/gacha/get")["gachas"], "gachaID")) {
      Post("user/gacha/play", "all=true&gachaID=" + id);
    }
    for (const std::string id : Column(Post("user/present/get")["presents"], "presentID")) {
      Post("user/present/use", "presentID=" + id);
    }
  }

  std::set<std::string> nullKeys;
  // The order matters: the account is created on the server, and the client needs the origin of
  // the one and the token of the other.
  LocalServer server;
  AccountEditor account = server.CreateAccount();
  Client client{server.Origin(), account.token};
};

TEST_P(SampleContent, EverythingCanBeReadAndCollected) {
  using testing::Each;
  const Json characters = Post("character/get")["characters"];
  // Stops on a wrong count, as the lines below use the indexes 0 to 6.
  ASSERT_EQ(characters.size(), 7);
  EXPECT_EQ(characters[0]["storyID"], "main_story_common");
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(characters[i]["storyID"], "main_story_chara_" + std::to_string(i));

  const Json stories = Post("user/story/get")["stories"];
  EXPECT_EQ(stories.size(), 8);
  for (const Json& story : stories) Play(story["storyID"], story["firstScenarioID"]);
  // Row throws when no event is running, which fails the test.
  const std::string eventID = Row(Post("event/get")["events"], "inTime", true)["eventID"];
  const Json routes = Post("event/start", "eventID=" + eventID)["selectableStories"];
  for (const Json& route : routes) Play(route["eventStoryID"], route["firstScenarioID"], eventID);
  CollectGoods();

  EXPECT_THAT(Column(Post("user/still/get")["stills"], "enable"), Each(true));
  EXPECT_THAT(Column(Post("user/albumvoice/get")["voices"], "have"), Each(true));
  for (const std::string id : Column(Post("user/sidestory/get")["sideStories"], "sideStoryID")) {
    EXPECT_NE(Post("user/sidestory/start", "sideStoryID=" + id)["route1ScenarioData"], "") << id;
  }
  // The first pair is spelled out so that the list's type can be deduced; the braced ones convert
  // to it.
  for (const auto& [endpoint, list] : {std::pair("user/mentaltips/get", "tips"),
                                       {"banner/get", "banners"},
                                       {"info/get", "info"},
                                       {"asset/get", "assets"}}) {
    EXPECT_FALSE(Post(endpoint)[list].empty()) << endpoint;
  }
  // Fetched only for the 200 that Post demands and for their null keys; the answers are not
  // compared.
  for (const char* endpoint : {"user/status", "user/status/current/get", "user/storystatus/get", "storeitem/get",
                               "user/loginbonus/get", "limitinfo/get", "randomgame/get", "user/check/incentive",
                               "user/adblock/check", "event/get", "app/version/get", "time/get"}) {
    Post(endpoint);
  }
  // The spellings must match the keys in the answers. A listed key need not turn up as null, but
  // any other null key fails the test.
  const std::set<std::string> mayBeAbsent = {"birthday",      "currentScenarioID", "conditonScenairoID",
                                             "endHour",       "itemSideStoryID",   "presentID",
                                             "purchaseLimit", "receivedDate",      "sideStoryID"};
  EXPECT_THAT(nullKeys, testing::IsSubsetOf(mayBeAbsent));
}

// Each language runs as a test of its own, with the language code as the last part of its name.
INSTANTIATE_TEST_SUITE_P(Languages, SampleContent, testing::Values("ja", "en", "de", "fr"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace orchard::server
