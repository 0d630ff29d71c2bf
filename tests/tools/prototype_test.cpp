#include "core/config.h"
#include "engine/storage/record.h"
#include "tools/prototype/notice_controller.h"
#include "tools/prototype/uwr_manager.h"
#include "tools/prototype/web_test.h"
#include "tools_test.h"

namespace orchard::tools {
namespace {

constexpr const char* kGacha = "prototype/Gacha";

using Prototype = ToolsTest;

TEST_F(Prototype, TheCaptionLeadsToTheGachaWhoseCardsAreColouredByRarity) {
  TapEach({"PrototypeMyPage"});
  EXPECT_EQ(game.TextOf("textUserId"), "User ID : 0");
  EXPECT_THAT(server.Requests("prototype/Scenario"), testing::SizeIs(1)) << "once an entry";
  EXPECT_EQ(server.Requests("prototype/Scenario").at(0).fields, (server::Fields{{"scenario_id", "prologue_1"}}));
  TapEach({"ToGacha", "DrawTen"});
  const std::string& shown = game.Find("textGachaResult").Get<Text>()->text;
  EXPECT_EQ(server.Requests(kGacha).at(0).body, R"({"gacha_id":1,"times":10})");
  EXPECT_THAT(shown, testing::MatchesRegex("((<color=[a-z]+>)?[1-3]00[1-6](</color>)? ){10}"));

  const char* cards =
      R"({"output":[{"chara_card_id":1999},{"chara_card_id":2000},{"chara_card_id":2999},{"chara_card_id":3000}]})";
  server.Inject(kGacha, Fault::Answer(200, Json().Set("data", cards).Dump()));
  TapEach({"DrawOne"});
  EXPECT_EQ(shown, "1999 <color=yellow>2000</color> <color=yellow>2999</color> <color=red>3000</color> ");
}

TEST_F(Prototype, TheOpeningPostGoesOnceAnEntryAndItsFailureIsTold) {
  TapEach({"PrototypeMyPage", "ToGacha", "Back"});
  EXPECT_EQ(screens::ActiveName(), "PrototypeMyPage");
  EXPECT_THAT(server.Requests("prototype/Scenario"), testing::SizeIs(1)) << "not again from the prototype's own page";
  server.Inject("prototype/Scenario", Fault::Answer(500));
  TapEach({"Back", "PrototypeMyPage"});
  EXPECT_THAT(server.Requests("prototype/Scenario"), testing::SizeIs(2));
  EXPECT_EQ(screens::ActiveName(), "PrototypeMyPage");
  EXPECT_EQ(game.TextOf("Failure"), "The opening post “Scenario” failed. " + settings.prototypeServerURL +
                                        "Scenario answered with status 500. The draw works without it; to send it "
                                        "again, open the prototype again from the tools.");
  TapEach({"ToGacha", "DrawOne"});
  EXPECT_EQ(game.TextOf("Failure"), "“Gacha” was answered.");
}

TEST_F(Prototype, ADrawWhileTheLastOneWaitsSendsNothing) {
  TapEach({"PrototypeMyPage", "ToGacha"});
  game.TapTwice("DrawOne");
  EXPECT_EQ(server.Requests(kGacha).size(), 1);
}

TEST_F(Prototype, TheWayToTheTitleAndAFailedRequestLeadBackToTheTools) {
  TapEach({"PrototypeMyPage", "ToTitle"});
  game.UntilScreen("Tools");
  TapEach({"PrototypeMyPage", "ToGacha"});
  WebTest::jrc->getRecievedJson();  // an answer read before any came sends the page to "Error"
  game.UntilScreen("Error");
  game.UntilScreen("Tools");
  EXPECT_TRUE(server.Requests("user/register").empty()) << "the game's own title was never opened";
}

TEST_F(Prototype, AFailedDrawStaysOnThePageAndSaysWhatFailed) {
  TapEach({"PrototypeMyPage", "ToGacha"});
  const std::string url = settings.prototypeServerURL + "Gacha";
  const std::pair<Fault, std::string> faults[] = {
      {Fault::Answer(201, R"({"data":"{\"output\":[]}"})"), url + " answered with status 201."},
      {Fault::DropBefore(), "No answer came from " + url + ": "},
      {Fault::Answer(200, "{}"), "The answer held no cards."},
      {Fault::Answer(200, "no JSON"), url + " answered with no record."},
      {Fault::Answer(200, R"({"data":"{}"})"), "The answer held no cards."}};
  for (const auto& [fault, told] : faults) {
    server.Inject(kGacha, fault);
    TapEach({"DrawOne"});
    game.Wait(150);
    EXPECT_EQ(screens::ActiveName(), "PrototypeGacha");
    EXPECT_THAT(game.TextOf("Failure"),
                testing::AllOf(testing::StartsWith("The draw failed. "), testing::HasSubstr(told)));
  }
  TapEach({"DrawOne"});
  EXPECT_EQ(game.TextOf("Failure"), "“Gacha” was answered.");
  EXPECT_EQ(std::ranges::count(WorldRoot().Descendants(), "WebTest", &Object::name), 1);
}

TEST_F(Prototype, WithTheServerStoppedTheDrawSaysItCouldNotBeReached) {
  {
    const server::LocalServer stopped;
    settings.prototypeServerURL = stopped.Origin() + "/prototype/";
  }
  TapEach({"PrototypeMyPage", "ToGacha", "DrawOne"});
  EXPECT_EQ(screens::ActiveName(), "PrototypeGacha");
  EXPECT_THAT(game.TextOf("Failure"),
              testing::StartsWith("The draw failed. No answer came from " + settings.prototypeServerURL +
                                  "Gacha: nothing there accepts connections"));
  // Told in the author's language, the reason too.
  Config::languageType = Config::kFrench;
  TapEach({"DrawOne"});
  EXPECT_THAT(game.TextOf("Failure"), testing::StartsWith("Le tirage a échoué. Aucune réponse de " +
                                                          settings.prototypeServerURL + "Gacha : rien n’y accepte"));
}

TEST_F(Prototype, TheClientsCiphersDifferInTheirPadding) {
  TapEach({"PrototypeMyPage", "ToGacha"});
  const std::string padded = "fifteen letters\x01";
  EXPECT_EQ(WebTest::jrc->decryptor(WebTest::jrc->encryptor(padded).value()), "fifteen letters");
  EXPECT_EQ(WebTest::jrc->encryptor("a"), WebTest::jrc->encryptor("a" + std::string(15, '\0')));
}

TEST_F(Prototype, TheRequestUtilityReportsEveryOutcome) {
  Launch();
  const std::string url = settings.prototypeServerURL + "Gacha";
  std::vector<int> statuses;
  const auto note = [&](const HttpResponse* finished) { statuses.push_back(finished ? finished->status : -1); };
  int progressReports = 0;
  UWRManager::StartWebRequest("", note);
  UWRManager::StartWebRequest(url, {});
  UWRManager::StartWebRequest(url, note,
                              {.headers = {{"X-USER-TOKEN", "t"}}, .progress = [&](float) { ++progressReports; }});
  game.Settle();
  UWRManager::StartWebRequest(url, note, {.method = "PUT", .uploadHandler = UWRManager::UploadHandler{"{}"}});
  game.Settle();
  // A method that takes a body, sent without one, says that it is empty.
  UWRManager::StartWebRequest(url, note, {.method = "POST"});
  game.Settle();
  UWRManager::StartWebRequestJson(url, home / "answer", R"({"times":1})", note);
  game.Settle();

  EXPECT_THAT(statuses, ElementsAre(-1, 400, 400, 400, 200));
  std::vector<std::string> sent;
  for (const auto& request : server.Requests(kGacha))
    sent.push_back(request.method + " " + request.token + request.contentType);
  EXPECT_THAT(sent, ElementsAre("GET t", "PUT application/octet-stream", "POST application/x-www-form-urlencoded",
                                "POST application/json"));
  EXPECT_GT(progressReports, 0);
  EXPECT_TRUE(files::Exists(home / "answer"));
}

TEST(NoticeRecords, ReadTheReservedKeyAndTheDate) {
  const auto list = ReadRecord<NoticeController::GetNoticeList>(
      R"({"tab":{"friend":"1"},"notice":[{"created":"2030-01-31 05:00:00"}]})");
  EXPECT_EQ(list->tab->friend_, "1");
  EXPECT_TRUE(list->notice.at(0).Created());
}

}  // namespace
}  // namespace orchard::tools
