/*
 * Runs scene changes against the test server and compares the screen each one ends on with the
 * exact requests it sent. Switch plays one change to its end and gives the name of the screen it
 * reached; Wire hands over the requests since its last call, so a test must call it to drop
 * traffic that it does not want to compare. Changes share state through static members such as
 * ChangeSceneAsync::returnSceneName and through saved preferences. The last test stands apart: it
 * registers bare screens and follows two forwarders.
 */
#include "assets/flow/change_scene.h"
#include "assets/flow_world.h"
#include "assets/pictures/change_image_language_type.h"
#include "core/answer_queries.h"
#include "platform/local/stand_ins.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;
using server::Fault;

const Lines kVersion{"app/version/get"};
// What entering MyPage fetches, in this order. Lists are compared whole, so a request that merely
// moves fails a test too.
const Lines kHome{"user/status", "info/get", "banner/get", "user/present/get", "user/story/get", "user/homevoice/get"};
const std::string kOfEvent = "?eventID=event_lantern&lang=en";

class Switcher : public FlowTest {
 protected:
  // Brings what a test changed on the account into the game, since entering MyPage fetches status
  // and stories again. The stop at EventFAQ makes this a real change even from MyPage itself, and
  // the closing Wire keeps both changes out of the next comparison.
  void Refresh() {
    Switch("EventFAQ");
    Switch("MyPage");
    Wire();
  }
};

TEST_F(Switcher, EachTargetGetsItsRequests) {
  LaunchToHome();
  const std::pair<std::string, Lines> kCases[] = {
      {"Main", {"user/storystatus/get"}},
      {"MiniGame", {"randomgame/get"}},
      {"StressCheckTop", {"user/check/incentive"}},
      {"ImageAlbum", {"user/still/get"}},
      {"ScenarioAlbum",
       {"user/story/get", "user/storystatus/get", "user/sidestory/get", "user/mentaltips/get", "event/get"}},
      {"VoiceAlbum", {"user/albumvoice/get"}},
      {"Trade", {"shopitem/get"}},
      {"Tech", {"shopitem/get"}},
      {"Gacha", {"user/gacha/get"}},
      {"Event", {"event/get"}},
      {"LoginBonus", {"user/loginbonus/get"}},
      {"MyPage", kHome},
      {"EventFAQ", {}},
      {"Top", {}},
  };
  // Each round starts from the screen that the round before reached. An empty list means that only
  // the version is asked; Trade followed by Tech shows that shopitem/get is sent again rather than
  // answered from the last change.
  for (const auto& [target, requests] : kCases) {
    EXPECT_EQ(Switch(target), target);
    EXPECT_EQ(Wire(), Joined({kVersion, requests})) << target;
    EXPECT_TRUE(eventSystemObj->IsActive()) << target;
  }
}

TEST_F(Switcher, TheWayBackRetracesVisitsAndIgnoresASecondTap) {
  LaunchToHome();
  for (const char* scene : {"Gacha", "Trade"}) {
    go::Visit(*screens::Active(), scene)();
    // This tap comes while the first visit is still running. It must neither redirect that visit
    // nor add a name to the way back.
    go::Visit(*screens::Active(), "Tech")();
    game.UntilScreen(scene);
  }
  EXPECT_EQ(ChangeSceneAsync::returnSceneName, (Lines{"MyPage", "Gacha"}));
  // The first two steps take Gacha and MyPage off the list; the third finds it empty and goes to
  // the name given to Back.
  for (const char* scene : {"Gacha", "MyPage", "Event"}) {
    go::Back(*screens::Active(), "Event")();
    game.UntilScreen(scene);
  }

  Wire();
  // Event is both the active screen and the last name on the list. The change takes that name off
  // and sends nothing, not even the version request.
  ChangeSceneAsync::returnSceneName = {"MyPage", "Event"};
  EXPECT_EQ(Switch("Event"), "Event");
  EXPECT_EQ(ChangeSceneAsync::returnSceneName, Lines{"MyPage"});
  EXPECT_EQ(Wire(), Lines{});
}

TEST_F(Switcher, ADeclinedOrRefusedRequestLeavesThePlayerWhereTheyWere) {
  LaunchToHome();
  // An error answer asks whether to try again, so the player can say no; a moved account only
  // gives a notice to confirm. Both must end on the screen where the change began.
  for (const auto& [fault, button] : {std::pair{Fault::Answer(500), "Dialog/No"}, {AccountMoved(), "Dialog/OK"}}) {
    server.Inject("user/storystatus/get", fault);
    SwitcherOf(*screens::Active()).LoadSceneAsync("ScenarioAlbum");
    game.Tap(button);
    // The player was on MyPage before the change, so the screen's name alone would not show that
    // it is over.
    game.Until([] { return !ChangeSceneAsync::isProcessing; });
    game.UntilScreen("MyPage");
    EXPECT_EQ(Wire().back(), "user/storystatus/get");
  }
  EXPECT_EQ(Switch("EventRoute"), "MyPage") << "no event is joined";
}

TEST_F(Switcher, TheWayBackStillWorksAfterAVisitThatFailed) {
  LaunchToHome();
  go::Visit(*screens::Active(), "Gacha")();
  game.UntilScreen("Gacha");
  server.Inject("shopitem/get", Fault::Answer(500));
  go::Visit(*screens::Active(), "Trade")();
  game.Tap("Dialog/No");
  game.Until([] { return !ChangeSceneAsync::isProcessing; });
  // The failed visit to Trade must take Gacha off the list again. Left there, it would make this
  // step lead to Gacha, where the player already is, instead of MyPage.
  go::Back(*screens::Active(), "Event")();
  game.UntilScreen("MyPage");
}

TEST_F(Switcher, ANewVersionEndsOnTheTitleAlsoForAPersistentSwitcher) {
  LaunchToHome();
  server.Inject("app/version/get", NewVersion());
  // This switcher sits on an object that outlives screen changes, so it is not removed along with
  // the screen that it leaves.
  SwitcherOf(CreatePersistent("Bar")).LoadSceneAsync("Gacha");
  game.Tap("Dialog/OK");
  game.UntilScreen("Top");
  EXPECT_EQ(platform::Local().urls.opened.size(), 1);
  EXPECT_FALSE(ChangeSceneAsync::isProcessing);
}

TEST_F(Switcher, APersistentSwitcherWaitsForLocalizedPictures) {
  LaunchToHome();
  ChangeImageLanguageType::isProcessing = true;
  SwitcherOf(CreatePersistent("Bar")).LoadSceneAsync("Gacha");
  // By now the new screen is active, but input stays closed until the picture flag falls, so the
  // player cannot act on it too early.
  game.Wait(60);
  EXPECT_EQ(screens::ActiveName(), "Gacha");
  EXPECT_FALSE(eventSystemObj->IsActive());
  ChangeImageLanguageType::isProcessing = false;
  game.UntilScreen("Gacha");
}

TEST_F(Switcher, TheMiniGameResultOpensOverTheGameAndItsButtonsWork) {
  LaunchToHome();
  Switch("MiniGame");
  Switch("MiniGameResult");
  Lines loaded;
  for (const Object* screen : screens::AllLoaded()) loaded.push_back(screen->name);
  // The result is laid over the game: MiniGame stays loaded beneath it. The change to MyPage then
  // has to work from the topmost of several loaded screens.
  EXPECT_EQ(loaded, (Lines{"MiniGame", "MiniGameAnimation", "MiniGameResult"}));
  EXPECT_EQ(Switch("MyPage"), "MyPage");
}

TEST_F(Switcher, ADueLoginBonusIsClaimed) {
  LaunchToHome();
  game.PassTime(TimeSpan::FromDays(1));
  Switch("LoginBonus");
  // The claim runs in steps: the bonus is added, the present named in that answer is used, and the
  // status is fetched afterwards. The present's ID is known only from the answer, so the expected
  // list is built after the change.
  EXPECT_EQ(Wire(), (Lines{"app/version/get", "user/loginbonus/get", "user/loginbonus/add?day=1&lang=en",
                           "user/present/use?presentID=" + std::to_string(*loginBonusAdd->presentID) + "&lang=en",
                           "user/status"}));
}

TEST_F(Switcher, TheTitleGivesWayToAnUnreadPrologue) {
  LaunchToHome();
  // A next scenario in the prologue's record is what makes it unread. It is put straight into the
  // fetched record; without it, Top stays on Top.
  GetUserStatusScenarioStatus("prologue_story_1")->nextScenarios.push_back({.scenarioID = "prologue_1"});
  EXPECT_EQ(Switch("Top"), "Main");
  EXPECT_EQ(Wire().back(), "user/scenario/start?scenarioID=prologue_1&lang=en");
  EXPECT_TRUE(isPrologue);
}

TEST_F(Switcher, TheStoryLeadsToItsNextScenarioItsGateItsEndingsOrItsBeginning) {
  account.AdvanceTo("ren_2_2");
  LaunchToHome();
  EXPECT_EQ(Switch("Story"), "Story");
  EXPECT_EQ(Wire().back(), "user/scenario/start?scenarioID=ren_2_2&lang=en");

  // A mission key set to 1 puts the gate in front of the scenario that the story would otherwise
  // start.
  prefs::SetInt(keys::Mission("ren_2_2"), 1);
  Refresh();
  EXPECT_EQ(Switch("Story"), "StoryMission");

  // With only endings left there is no single next scenario, so the version is the only request
  // and the player chooses.
  account.AdvanceToEndings("main_story_chara_1");
  Refresh();
  EXPECT_EQ(Switch("Story"), "StorySelectEnd");
  EXPECT_EQ(Wire(), kVersion);

  account.FinishStory("main_story_chara_1");
  prefs::SetInt(keys::Mission("ren_1_1"), 1);  // it asks for no trust, so the key plays no part
  Refresh();
  EXPECT_EQ(Switch("Story"), "Story");
  EXPECT_EQ(Wire(), Joined({kVersion, {"user/story/get", "user/scenario/start?scenarioID=ren_1_1&lang=en"}}));
}

TEST_F(Switcher, MyDataGathersEachCharactersProgress) {
  account.FinishScenario("ren_1_1").SetPoints("main_story_chara_1", 12, 34);
  LaunchToHome();
  Switch("MyDate");
  // Besides the prologue, only the character with a finished scenario causes a start request. The
  // others, such as number 2, keep an empty scenario text.
  EXPECT_EQ(Wire(), (Lines{"app/version/get", "user/storystatus/get", "user/story/get", "character/get",
                           "user/scenario/start?scenarioID=prologue_1&lang=en",
                           "user/scenario/start?scenarioID=ren_1_1&lang=en"}));
  EXPECT_EQ(mydata.at(1)->affection, 12);
  EXPECT_EQ(mydata.at(1)->trust, 34);
  EXPECT_NE(mydata.at(1)->scenario, "");
  EXPECT_EQ(mydata.at(2)->scenario, "");
}

TEST_F(Switcher, TheEventScreensFollowTheRoute) {
  account.AdvanceTo("lantern_ren_2");
  LaunchToHome();
  EXPECT_EQ(Switch("EventMain"), "EventRoute") << "no route is chosen";
  // The version is asked twice because the redirect from EventMain to EventRoute is a change of
  // its own.
  EXPECT_EQ(Wire(), Joined({kVersion, kVersion, {"event/status" + kOfEvent, "event/end/get" + kOfEvent}}));

  prefs::SetString(keys::kEventRouteId, "event_lantern_ren");
  EXPECT_EQ(Switch("EventMain"), "EventMain");
  EXPECT_EQ(
      Wire(),
      (Lines{"app/version/get", "event/end/get" + kOfEvent, "event/status" + kOfEvent, "event/reward/status" + kOfEvent,
             "event/scenario/start" + kOfEvent + "&eventID=event_lantern&scenarioID=lantern_ren_2&lang=en"}));

  // At the endings of a route no scenario is started: the flag asks for a choice and
  // eventScenarioStart stays empty.
  account.AdvanceToEndings("event_lantern_ren");
  Refresh();
  Switch("EventMain");
  EXPECT_TRUE(isEventEndRouteSelect);
  EXPECT_FALSE(eventScenarioStart);

  // The other route is still at its beginning, so its first scenario starts, and the flag set for
  // the finished route must be cleared.
  prefs::SetString(keys::kEventRouteId, "event_lantern_kaspar");
  Refresh();
  Switch("EventMain");
  EXPECT_EQ(eventScenarioStart.value().eventScenarioID, "lantern_kaspar_1");
  EXPECT_FALSE(isEventEndRouteSelect);
}

TEST_F(Switcher, AnEventThatRanOutIsEndedAndLeadsHome) {
  account.JoinEvent("event_lantern");
  LaunchToHome();
  Switch("Gacha");
  Wire();
  game.PassTime(TimeSpan::FromDays(60));
  EXPECT_EQ(Switch("Event"), "MyPage");
  const Lines expected =
      Joined({kVersion, {"event/get", "event/status" + kOfEvent, "event/end" + kOfEvent}, kVersion, kHome});
  // Home may send more after 60 days, so only the expected beginning is compared. If fewer
  // requests came, resize fills up with empty strings and the comparison still fails.
  Lines wire = Wire();
  wire.resize(expected.size());
  EXPECT_EQ(wire, expected);
  EXPECT_NE(prefs::GetString(keys::kEventLimitOver), "");
}

TEST_F(SceneTest, ForwardersReplaceTheirScreen) {
  // Hall names its target, Porch relies on the default of ChangeScene. CharaList is reached only
  // if both forward in turn.
  screens::Register({"Hall", [](Object& hall) { hall.Add<ChangeScene2>().scene = "Porch"; }});
  screens::Register({"Porch", [](Object& porch) { porch.Add<ChangeScene>(); }});
  screens::Register({"CharaList", [](Object&) {}});
  screens::Load("Hall");
  game.UntilScreen("CharaList");
}

}  // namespace
}  // namespace orchard
