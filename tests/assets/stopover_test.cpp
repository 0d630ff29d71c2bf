#include <cerrno>

#include "assets/adverts/show_interstitial_script.h"
#include "assets/flow/hub_chains.h"
#include "assets/flow_world.h"
#include "core/kept_acts.h"
#include "core/play/play_request.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "platform/local/stand_ins.h"
#include "support/small_disk.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;
using server::Fault;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

const std::string kOfEvent = "?eventID=event_lantern&lang=en";
// The first words of the question that a kept act met by an answer that says nothing brings.
const std::string kNotConfirmed = "Something you did has not been confirmed by the server yet.";

class Hub : public FlowTest {
 protected:
  static Lines Framed(const Lines& chain) {
    return Joined({{"app/version/get", "user/adblock/check"}, chain, {"user/status"}});
  }
  void LaunchToStory() {
    LaunchToHome();
    Switch("Story");
    Wire();
  }
  // What the scenario engine leaves behind when the started scenario ends.
  static void EndScenario(std::optional<int> choice = {}) {
    scenarioFinish_Post = {scenarioStart->scenarioID, choice, 1};
    Stopover::scenarioEnded = true;
  }
  std::string FinishScenario(std::optional<int> choice = {}) {
    EndScenario(choice);
    return ThroughHub("Story");
  }
};

TEST_F(Hub, AnyOtherDestinationNeedsOnlyTheFrameAndAnUnknownOneGivesTheTitle) {
  LaunchToHome();
  ChangeSceneAsync::returnSceneName = {"Gacha"};
  Stopover::isChangeSceneAsyncResetReturnScene = false;
  EXPECT_EQ(ThroughHub("CGmode"), "CGmode");
  EXPECT_EQ(Wire(), Framed({}));
  EXPECT_TRUE(ChangeSceneAsync::CheckExistReturnScene());
  EXPECT_EQ(ThroughHub(""), "Top");
  EXPECT_FALSE(ChangeSceneAsync::CheckExistReturnScene());
}

TEST_F(Hub, ASideStoryIsReportedWhereverItLeads) {
  LaunchToHome();
  int toldAlbum = 0;
  hub::onAlbumSideStoryRead = [&] { ++toldAlbum; };
  sideStoryFinish_Post.sideStoryID = "main_digest_01";
  sideStoryStart = SideStoryStart{.sideStoryID = "main_digest_01"};
  isSideStoryPlay = true;
  const std::pair<std::string, Lines> kCases[] = {
      {"Story", {}},
      {"Gacha", {}},
      {"ScenarioAlbum", {"user/story/get", "user/storystatus/get", "user/sidestory/get", "user/mentaltips/get"}},
      {"Top", {"user/sidestory/get"}},
  };
  for (const auto& [destination, rest] : kCases) {
    EXPECT_EQ(ThroughHub(destination), destination);
    EXPECT_EQ(Wire(), Framed(Joined({{"user/sidestory/finish?sideStoryID=main_digest_01&lang=en"}, rest})));
  }
  EXPECT_EQ(toldAlbum, 1);
  EXPECT_FALSE(isSideStoryPlay);
}

TEST_F(Hub, TheWayHomeLeadsThroughTheOpening) {
  LaunchToTitle();
  account = server.CreateAccount();
  userToken = account.token;
  account.FinishStory("prologue_story_1");
  prefs::DeleteKey(keys::kAttributionNameInput);
  prefs::DeleteKey(keys::kCharaSelected);
  selectCharaNumber = 0;

  EXPECT_EQ(ThroughHub("MyPage"), "Main");
  EXPECT_EQ(PlayRequest::returnScene, "MyPage");
  sideStoryFinish_Post.sideStoryID = sideStoryStart->sideStoryID;
  EXPECT_EQ(ThroughHub("MyPage"), "ChangeName");
  EXPECT_EQ(ThroughHub("MyPage"), "ChangeName") << "the common story needs a name";
  prefs::SetInt(keys::kAttributionNameInput, 1);
  EXPECT_EQ(ThroughHub("MyPage"), "Story");
  EXPECT_EQ(scenarioStart->scenarioID, "common_1");
  EXPECT_EQ(FinishScenario(), "SelectCharacter");
  EXPECT_EQ(ThroughHub("MyPage"), "SelectCharacter");
}

TEST_F(Hub, TheEndOfThePrologueFetchesTheCharactersFirst) {
  LaunchToTitle();
  account = server.CreateAccount();
  userToken = account.token;
  characterGet.reset();
  Switch("MyPage");
  EXPECT_EQ(Switch("Top"), "Main");
  Wire();
  EndScenario();
  ThroughHub("Story");
  Lines wire = Wire();
  // This run has not asked the server's time yet, which the report's age is counted on.
  std::erase(wire, "time/get");
  ASSERT_GT(wire.size(), 3);
  EXPECT_EQ(wire[2], "character/get");
  EXPECT_EQ(wire[3], "user/scenario/finish?scenarioID=prologue_1&route=1&lang=en");
  EXPECT_TRUE(characterGet);
}

TEST_F(Hub, ADueLoginBonusComesBeforeHome) {
  LaunchToHome();
  game.PassTime(TimeSpan::FromDays(1));
  EXPECT_EQ(ThroughHub("MyPage"), "LoginBonus");
  EXPECT_THAT(Wire(), Contains("user/loginbonus/add?day=1&lang=en"));
  EXPECT_EQ(ChangeSceneAsync::returnSceneName, Lines{"MyPage"});
  EXPECT_EQ(ThroughHub("MyPage"), "MyPage");
}

TEST_F(Hub, AScenarioIsReportedAndChargedOnce) {
  LaunchToStory();
  EXPECT_EQ(FinishScenario(2), "Story");
  const std::string start = "user/scenario/start?scenarioID=ren_1_2&lang=en";
  EXPECT_EQ(Wire(), Framed({"user/scenario/finish?scenarioID=ren_1_1&choice=2&route=1&lang=en", start}));
  EXPECT_EQ(StoryGaugeGet(), 4);
  EXPECT_EQ(platform::Local().attribution.events.size(), 1);

  scenarioFinish_Post = {"ren_1_2", {}, 1};  // begun, but not read to its end
  EXPECT_EQ(ThroughHub("Story"), "Story");
  EXPECT_EQ(Wire(), Framed({start}));
  PlayRequest::isPeep = true;
  FinishScenario();
  EXPECT_EQ(Wire(), Framed({start}));
  EXPECT_EQ(StoryGaugeGet(), 4);
}

TEST_F(Hub, AStoryThatIsNotThereLeadsHome) {
  LaunchToHome();
  selectCharaNumber = 9;
  EXPECT_EQ(ThroughHub("Story"), "MyPage");
  EXPECT_EQ(Wire().at(2), "time/get") << "the way home starts afresh";
  EXPECT_EQ(Switch("Story"), "MyPage");
  EXPECT_EQ(Wire(), Lines{"app/version/get"});
}

// The scenario was read, so its ticket goes whatever the answer; a refusal did nothing and is not sent again.
TEST_F(Hub, ARefusedReportStillTakesItsTicketAndEndsOnTheTitle) {
  LaunchToStory();
  server.Inject("user/scenario/finish", AccountMoved());
  EndScenario();
  Stopover::GoTo("Story");
  game.Tap("Dialog/OK");
  game.UntilScreen("Top");
  EXPECT_EQ(StoryGaugeGet(), 4);
  EXPECT_EQ(server.Requests().back().Name(), "user/scenario/finish");
  EXPECT_EQ(KeptActs::Count(), 0);
}

// A report whose answer is garbled is kept, and the player is asked: declined, the next run sends it again with its
// key; accepted, it is sent again at once. Its ticket goes once either way.
TEST_F(Hub, AGarbledReportIsSentAgainWithItsKeyAndChargedOnce) {
  LaunchToStory();
  for (const bool tryAgain : {false, true}) {
    SCOPED_TRACE(tryAgain);
    server.Inject("user/scenario/finish", Fault::Garble());
    EndScenario();
    Stopover::GoTo("Story");
    game.Tap("Dialog/OK");
    game.UntilText(kNotConfirmed);
    game.Tap(tryAgain ? "Dialog/Yes" : "Dialog/No");
    if (!tryAgain) {
      game.UntilScreen("Top");
      EXPECT_EQ(ThroughHub("MyPage"), "MyPage");
      Switch("Story");
    } else {
      game.Until([] { return !screens::Loaded("Stopover"); }, "the end of the stop-over");
      EXPECT_EQ(screens::ActiveName(), "Story");
    }
    EXPECT_EQ(StoryGaugeGet(), tryAgain ? 3 : 4);
    const auto finishes = server.Requests("user/scenario/finish");
    ASSERT_EQ(finishes.size(), tryAgain ? 4 : 2);
    EXPECT_EQ(finishes[finishes.size() - 2].requestKey, finishes.back().requestKey);
    EXPECT_EQ(KeptActs::Count(), 0);
  }
  EXPECT_EQ(account.ProgressIn("main_story_chara_1").lastScenario, "ren_1_2");
}

// At any run of the hub, the start's first among them, a kept act that meets too many requests, a gateway's page or an
// unreadable answer is asked about, at every run while the error lasts; a player who declines goes to the title, and
// the act waits for the next run. A refusal in the server's words did nothing, and the hub goes on.
TEST_F(Hub, AKeptActMetByAnAnswerThatSaysNothingIsAskedAbout) {
  LaunchToHome();
  MiniGameGaugeSet(0);
  account.SetGems(5);
  const Fault kCases[] = {Fault::Answer(429, "Too Many Requests"),
                          Fault::Answer(502, "<html><h1>502 Bad Gateway</h1></html>"), Fault::Garble()};
  int gems = 5;
  for (const Fault& fault : kCases) {
    SCOPED_TRACE(fault.status);
    const KeptActs::Act refill = KeptActs::New("user/stamina/add", Form{{"usePoint", "1"}}, KeptActs::Kind::kGrant);
    ASSERT_TRUE(KeptActs::Keep(refill));
    server.Inject("user/stamina/add", fault, 3);
    // Declined at one run; at the next, tried again at once, and then declined.
    for (const std::vector<const char*>& answers : {std::vector{"Dialog/No"}, std::vector{"Dialog/Yes", "Dialog/No"}}) {
      Stopover::GoTo("MyPage");
      for (const char* answer : answers) {
        game.UntilText(kNotConfirmed);
        game.Tap(answer);
        game.UntilGone(answer);
      }
      game.UntilScreen("Top");
    }
    EXPECT_EQ(KeptActs::Waiting("user/stamina/add"), refill.key);
    // Only the garbled answer came after the server had acted.
    const bool acted = fault.kind == Fault::Kind::Garble;
    EXPECT_EQ(account.State().gems, acted ? gems - 1 : gems);

    EXPECT_EQ(ThroughHub("MyPage"), "MyPage");
    EXPECT_EQ(account.State().gems, --gems);
    EXPECT_EQ(MiniGameGaugeGet(), 5);
    EXPECT_EQ(KeptActs::Count(), 0);
    MiniGameGaugeSet(0);
  }

  const KeptActs::Act refused = KeptActs::New("user/stamina/add", Form{{"usePoint", "1"}}, KeptActs::Kind::kGrant);
  ASSERT_TRUE(KeptActs::Keep(refused));
  server.Inject("user/stamina/add", Fault::Answer(400, R"({"errors":"not enough gems"})"));
  EXPECT_EQ(ThroughHub("MyPage"), "MyPage");
  EXPECT_EQ(KeptActs::Count(), 0);
  EXPECT_EQ(account.State().gems, gems);
  EXPECT_EQ(MiniGameGaugeGet(), 0);
}

// The device fills up as a report is kept, and the server answers it: the player is told that the device is the cause,
// nothing is sent again for it, and the report goes once the device saves again, with the ticket that it took.
TEST_F(Hub, AReportAnsweredButNotSavedNamesTheDeviceAndIsNotSentAgain) {
  const SmallDisk disk(folders::Preferences());
  if (!disk.Refused().empty()) GTEST_SKIP() << disk.Refused();
  LaunchToHome();
  KeptActs::Act report =
      KeptActs::New("user/sidestory/finish", Form{{"sideStoryID", "main_digest_01"}}, KeptActs::Kind::kReport);
  report.tickets = 1;
  disk.Fill();
  EXPECT_FALSE(KeptActs::Keep(report)) << "it waits in memory";
  Stopover::GoTo("MyPage");
  const std::string told = game.DismissMessage();
  EXPECT_THAT(told, HasSubstr("The device has no space left"));
  EXPECT_THAT(told, Not(HasSubstr(kNotConfirmed)));
  game.Until([] { return !screens::Loaded("Stopover"); }, "the end of the stop-over");
  EXPECT_EQ(screens::ActiveName(), "MyPage");
  EXPECT_EQ(ThroughHub("MyPage"), "MyPage");
  EXPECT_EQ(server.Requests("user/sidestory/finish").size(), 1);
  EXPECT_EQ(KeptActs::Count(), 1);

  disk.Free();
  game.Until([] { return KeptActs::Count() == 0; }, "the save");
  prefs::Reload();  // as the next start reads them
  EXPECT_EQ(prefs::GetInt(keys::kStoryGauge), StoryGaugeGet());
  EXPECT_EQ(server.Requests("user/sidestory/finish").size(), 1);
}

// An act kept longer than the server remembers its key is never sent; the player learns what it may have cost.
TEST_F(Hub, AnActKeptTooLongIsToldAndNotSent) {
  LaunchToHome();
  const char* kSpent = "If gems were spent and nothing arrived for them";
  const char* kRead = "A story you finished may be offered to you again.";
  // What each act may have cost, and what it did not.
  using enum KeptActs::Kind;
  const std::tuple<const char*, KeptActs::Kind, const char*, const char*> kCases[] = {
      {"user/stamina/add", kGrant, kSpent, kRead},
      {"user/gacha/play", kPlain, kSpent, kRead},
      {"user/scenario/finish", kReport, kRead, kSpent},
  };
  for (const auto& [url, kind, told, untold] : kCases) {
    SCOPED_TRACE(url);
    KeptActs::Act act = KeptActs::New(url, Form{{"usePoint", "1"}}, kind);
    act.keptAt -= int64_t{KeptActs::kMaxAgeDays + 1} * 24 * 60 * 60;
    ASSERT_TRUE(KeptActs::Keep(act));
    Stopover::GoTo("MyPage");
    const std::string message = game.DismissMessage();
    EXPECT_THAT(message, HasSubstr("more than 30 days ago was never confirmed"));
    EXPECT_THAT(message, HasSubstr(told));
    EXPECT_THAT(message, Not(HasSubstr(untold)));
    game.Until([] { return !screens::Loaded("Stopover"); }, "the end of the stop-over");
    EXPECT_EQ(screens::ActiveName(), "MyPage");
    EXPECT_TRUE(server.Requests(url).empty());
    EXPECT_EQ(KeptActs::Count(), 0);
  }
}

TEST_F(Hub, AGarbledAnswerADeclinedRetryAndANewVersionEndOnTheTitle) {
  LaunchToHome();
  const std::tuple<const char*, const char*, Fault, const char*> kCases[] = {
      {"MyPage", "user/storystatus/get", Fault::Answer(200, "<html>"), "Dialog/OK"},
      {"Gacha", "user/adblock/check", Fault::Answer(200, "null"), "Dialog/OK"},
      {"EventRoute", "event/get", Fault::Answer(500), "Dialog/No"},
      {"Gacha", "app/version/get", NewVersion(), "Dialog/OK"},
  };
  for (const auto& [destination, request, fault, button] : kCases) {
    server.Inject(request, fault);
    Stopover::GoTo(destination);
    game.Tap(button);
    game.UntilScreen("Top");
    EXPECT_EQ(server.Requests().back().Name(), request);
  }
}

TEST_F(Hub, AStoryGoesThroughItsGateAndItsEndingsToHome) {
  account.AdvanceTo("ren_2_1").SetPoints("main_story_chara_1", 50, 50);
  LaunchToStory();
  FinishScenario();
  EXPECT_EQ(prefs::GetInt(keys::Mission("ren_2_2")), 1);
  ASSERT_TRUE(screens::Loaded("MissionOccurrence"));
  screens::Unload("MissionOccurrence");
  game.UntilScreen("StoryMission");

  EXPECT_EQ(FinishScenario(), "StorySelectEnd");
  scenarioStart->scenarioID = "ren_happy";
  EXPECT_EQ(FinishScenario(), "MyPage");
  EXPECT_TRUE(isEndPOPShow);
}

TEST_F(Hub, TheLastTicketAsksForAReviewAndStillStartsTheNextScenario) {
  LaunchToStory();
  StoryGaugeSet(1);
  prefs::SetInt(keys::kNumberOfActivationsToReviewDisplay, 3);
  FinishScenario();
  EXPECT_TRUE(isReviewDisplay);
  EXPECT_EQ(scenarioStart->scenarioID, "ren_1_2");
}

TEST_F(Hub, AdvertsBeginWithTheSecondStageAndThenFollowEverySecondScenario) {
  account.SetPoints("main_story_chara_1", 50, 50);
  LaunchToStory();
  ShowInterstitialScript& advert = ShowInterstitialScript::Instance();
  advert.SetEnabled(false);
  for (const bool due : {false, true, false, true}) {
    FinishScenario();
    EXPECT_EQ(std::exchange(advert.isShowInterstitial, false), due);
  }
}

TEST_F(Hub, AnAdvertThatNeverLoadsOrIsBlockedIsLeftOut) {
  account.AdvanceTo("ren_1_2").SetPoints("main_story_chara_1", 50, 50);
  LaunchToStory();
  platform::Local().adverts.inStock = false;
  EXPECT_EQ(FinishScenario(), "Story");
  EXPECT_FALSE(ShowInterstitialScript::Instance().isShowInterstitial);

  server.Inject("user/adblock/check", Fault::Answer(200, R"({"adBlock":true})"));
  FinishScenario();
  EXPECT_EQ(prefs::GetInt(keys::kShowStoryInterstitialCount), 0);
}

TEST_F(Hub, AnEventRouteGoesOnToItsNextScenarioItsEndingsAndItsAftermath) {
  account.AdvanceTo("lantern_ren_2").SetPoints("event_lantern_ren", 200, 200);
  prefs::SetString(keys::kEventRouteId, "event_lantern_ren");
  LaunchToHome();
  EXPECT_EQ(ThroughHub("EventRoute"), "EventRoute");
  EXPECT_EQ(Wire(), Framed({"event/get", "event/status" + kOfEvent}));

  isEventStoryPlay = true;
  const std::tuple<std::string, std::string, std::string> kCases[] = {
      {"lantern_ren_2", "EventMain",
       "event/scenario/start" + kOfEvent + "&eventID=event_lantern&scenarioID=lantern_ren_3&lang=en"},
      {"lantern_ren_3", "EventEndRoute", "event/end/get" + kOfEvent},
      {"lantern_ren_happy", "EventEndingAfter", "user/present/get"},
  };
  for (const auto& [played, screen, last] : kCases) {
    eventScenarioEnd_Post = {played, {}, 1};
    EXPECT_EQ(ThroughHub("EventMain"), screen);
    EXPECT_EQ(Wire(), Framed({"event/scenario/end?scenarioID=" + played + "&route=1&lang=en", "event/status" + kOfEvent,
                              "event/reward/status" + kOfEvent, last}));
  }
}

TEST_F(Hub, AnEventThatRanOutOrWasNeverJoinedLeadsHome) {
  LaunchToHome();
  EXPECT_EQ(ThroughHub("EventMain"), "MyPage");
  account.JoinEvent("event_lantern");
  game.PassTime(TimeSpan::FromDays(60));
  SaveLoginBonusTime();
  Wire();
  EXPECT_EQ(ThroughHub("EventRoute"), "MyPage");
  EXPECT_EQ(server.Requests("event/end").size(), 1);
  EXPECT_EQ(server.Requests("app/version/get").size(), 2);
}

}  // namespace
}  // namespace orchard
