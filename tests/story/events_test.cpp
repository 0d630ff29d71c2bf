/*
 * Plays the event feature through the game's own screens against the local server, then checks its
 * text functions alone. A test prepares an account, starts at home, taps controls by their paths
 * and waits for the screen that should follow. The data in QARVMainSystem, the stored preferences
 * and the server's request log are shared with the game, so the tests also use them to set up
 * states and to look behind the screens. A server fault has to be injected before the tap that
 * sends the request it is meant for.
 */
#include "core/answer_queries.h"
#include "core/config.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "drive/reader.h"
#include "drive/view.h"
#include "engine/scene/screens.h"
#include "engine/storage/preferences.h"
#include "story/events/ending/event_end_route.h"
#include "story/events/event_look.h"
#include "story/events/event_texts.h"
#include "support/game_test.h"

namespace orchard {
namespace {

using server::AccountEditor;
using server::Fault;

// Serves both as the route id kept in the preferences and as the eventStoryID of the route's
// ending.
constexpr const char* kRenRoute = "event_lantern_ren";

class Events : public GameTest {
 protected:
  // On the event's home, with Ren's route chosen.
  AccountEditor StartOnRoute(const std::function<void(AccountEditor&)>& prepare) {
    // Has to be stored before the event is opened: with an event joined but no route stored,
    // Continue leads to EventRoute instead of EventMain.
    prefs::SetString(keys::kEventRouteId, kRenRoute);
    AccountEditor account = StartAtHome(prepare);
    // The pop-up with Continue belongs to a player who is in an event, so prepare has to join one
    // or advance into it. Otherwise this tap leads straight to the Event screen.
    game.Tap("Footer/Event");
    Go("EventPopUp/Continue", "EventMain");
    return account;
  }
  // For taps that change the screen. Taps that only open a dialog or are expected to fail use
  // game.Tap, since the wait here would not end well.
  void Go(std::string_view control, std::string_view screen) {
    game.Tap(control);
    game.UntilScreen(screen);
  }
  // The control must start a scenario, because the method waits for Main before it reads. It
  // returns only when the screen after the scenario is up.
  void Read(std::string_view control, std::string_view screenAfter) {
    Go(control, "Main");
    ReadScenario(game, Always(2));
    game.UntilScreen(screenAfter);
  }
  // Goes through the whole purchase and closes its last dialog, so the gate can be used again. A
  // call costs one gem in the first test, where two calls take 10 gems down to 8.
  void Refill(std::string_view control) {
    game.Tap(control);
    game.Tap("Refill/Use1");
    game.Tap("Dialog/Yes");
    game.Tap("Gain/OK");
  }
  // Stops at the confirmation without waiting for a screen, because the server's answer may be a
  // fault that opens a dialog.
  void Leave() {
    Go("Data", "EventData");
    game.Tap("Leave");
    game.Tap("LeaveEvent/Confirm");
  }
};

TEST_F(Events, FromJoiningThroughBothGatesToTheRewards) {
  const AccountEditor account = StartAtHome([](AccountEditor& player) { player.SetGems(10); });
  // Compared at the end, to show that reading an event leaves the story gauge as it was.
  const int tickets = QARVMainSystem::StoryGaugeGet();
  Go("Footer/Event", "Event");
  EXPECT_EQ(game.TextOf("Details/Cost"), "0");
  Read("Join", "EventRoute");
  EXPECT_FALSE(game.Sees("Tabs/Theo")) << "he has no route";
  Go("Decide", "EventMain");
  Read("Continue", "EventMain");
  Go("TitleBar/Back", "Event");
  EXPECT_TRUE(game.Sees("Joined"));
  EXPECT_FALSE(game.Sees("Details/Cost")) << "going on costs nothing";
  Go("Joined", "EventMain");

  // The same button now stops at the affection gate instead of starting a scenario. Neither the
  // way on nor the message may show until the refill.
  Go("Continue", "EventAffection");
  EXPECT_FALSE(game.Sees("Gate/Read"));
  EXPECT_FALSE(game.Sees("Gate/MetMessage"));
  Refill("Gate/Refill");
  game.UntilVisible("Gate/MetMessage");
  EXPECT_FALSE(game.SeesText("The next part needs his affection."));
  Read("Gate/Read", "EventMain");

  EXPECT_TRUE(game.Sees("Mission"));
  Go("Continue", "EventMission");
  EXPECT_TRUE(game.CanTap("Gate/MiniGame"));
  Refill("Gate/Refill");
  Read("Gate/Read", "EventEndRoute");

  Read("Happy/Read", "EventEndingAfter");
  EXPECT_THAT(game.TextOf("Cleared"), testing::StartsWith("You finished “"));
  // Taken from the ending's page first, to be looked for in the present box afterwards.
  const std::string reward = game.TextOf("Reward/Title");
  game.Tap("Buttons/Presents");
  // The page behind the box may still show the same title, so only a label inside the box counts.
  const auto inBox = [&](const Object* label) { return label->IsWithin(game.Find("PresentBox")); };
  EXPECT_TRUE(std::ranges::any_of(view::Showing(reward), inBox)) << reward;
  EXPECT_EQ(account.State().gems, 8);
  EXPECT_EQ(QARVMainSystem::StoryGaugeGet(), tickets);

  game.Tap("PresentBox/Close");
  Go("TitleBar/Back", "EventMain");
  // The finished route is no longer current, so Continue asks for a route again.
  Go("Continue", "EventRoute");
}

TEST_F(Events, LeavingAndPayingToComeBack) {
  AccountEditor account = StartOnRoute([](AccountEditor& player) { player.AdvanceTo("lantern_ren_2"); });
  // Meets only the first attempt to leave. The second one, from the dialog that is still open,
  // gets the server's normal answer.
  server.Inject("event/end", Fault::Answer(500));
  Leave();
  game.Tap("Dialog/No");
  // Declining the retry must not drop the route, since the server has not ended the event.
  EXPECT_EQ(prefs::GetString(keys::kEventRouteId), kRenRoute);
  Go("LeaveEvent/Confirm", "Event");
  EXPECT_FALSE(prefs::HasKey(keys::kEventRouteId) || game.Sees("Header/Back"));
  // Joining was free the first time; coming back after leaving has a price. The later steps work
  // with this number, so the test stops here if it is 0.
  const int cost = std::stoi(game.TextOf("Details/Cost"));
  ASSERT_GT(cost, 0);

  game.Tap("Join");
  game.Tap("Refill/Close");
  EXPECT_THAT(server.Requests("event/start"), testing::IsEmpty());
  game.Tap("Join");
  // Without enough gems, OK leads to the gem shop and not into the event.
  game.Tap("Refill/OK");
  game.Tap("GemShop/Close");

  // One gem more than the price, so the 1 left at the end shows that exactly the price was taken,
  // and once.
  account.SetGems(cost + 1);
  game.Tap("Join");
  Go("Refill/OK", "Main");
  EXPECT_EQ(account.State().gems, 1);
}

TEST_F(Events, JoiningWarnsThatAnotherEventIsInterrupted) {
  StartAtHome();
  Go("Footer/Event", "Event");
  using QARVMainSystem::QARVEvent;
  // Makes the client alone believe that event_harvest is running: its status and the stored route
  // are set by hand, and the server is not told.
  QARVMainSystem::FindBy(QARVMainSystem::eventGet->events, &QARVEvent::eventID, "event_harvest")->status = 1;
  prefs::SetString(keys::kEventRouteId, "event_harvest_theo");
  // Drops the requests of the start, so that the log begins with those of the join.
  server.ClearRequests();
  game.Tap("Join");
  game.Tap("Dialog/No");
  game.Tap("Join");
  Go("Dialog/Yes", "Main");
  std::vector<std::string> requests = server.RequestNames();
  // Keeps the first four. With fewer, resize would add empty names and the comparison below would
  // fail, not read past the end. As event/start comes first, the No above sent nothing.
  requests.resize(4);
  EXPECT_THAT(requests, testing::ElementsAre("event/start", "event/status", "user/status", "event/scenario/start"));
  // The status request is about the interrupted event, not the one being joined.
  EXPECT_EQ(server.Requests("event/status").back().Field("eventID"), "event_harvest");
  EXPECT_FALSE(prefs::HasKey(keys::kEventRouteId));

  ReadScenario(game);
  game.UntilScreen("EventRoute");
  EXPECT_TRUE(game.Sees("Tabs/Kaspar"));
}

TEST_F(Events, AJoinWhosePrologueDoesNotStartCannotBePaidTwice) {
  StartAtHome();
  Go("Footer/Event", "Event");
  // The join itself succeeds and only the start of its prologue gets an unreadable answer.
  server.Inject("event/scenario/start", Fault::Garble());
  game.Tap("Join");
  Go("Dialog/OK", "MyPage");
  // The pop-up with Continue shows that the player counts as joined, so no second payment is
  // asked.
  game.Tap("Footer/Event");
  Go("EventPopUp/Continue", "EventRoute");
}

TEST_F(Events, EachRewardSaysWhatItIsAndWhatEarnsItAndTheLineAboveHowItStands) {
  // The two answers are used in turn: this one when the event's page first opens, the empty one
  // when it is opened again below. Of the readResults only the one with a true status becomes a
  // card, which makes five cards from four rewards and two results.
  server.Inject("event/reward/status", Fault::Answer(200, R"({"restTime": 3600, "rewardResults": [
      {"rewardStatus": "open", "rewardTitle": "Lantern", "requiredStoryID": "event_lantern_ren",
       "requiredRouteType": "happy", "rewardType": "early"},
      {"rewardStatus": "cleard"}, {"rewardStatus": "failed"}, {"remainTime": 90000}],
      "readResults": [{"status": false}, {"eventStoryID": "event_lantern_ren", "thumbnail": "a.png;b.png",
      "status": true}]})"));
  server.Inject("event/reward/status", Fault::Answer(200, "{}"));
  StartOnRoute([](AccountEditor& player) { player.JoinEvent("event_lantern"); });
  std::vector<std::string> captions;
  std::vector<bool> cleared;
  for (Object* cell : game.Find("RewardList/Content").Children()) {
    const auto* card = cell->Get<ThumnailScript>();
    captions.push_back(card->text->text);
    cleared.push_back(card->clearIcon->Owner().IsActiveSelf());
  }
  EXPECT_THAT(captions, testing::ElementsAre("Lantern\nRen · happy ending · early bonus", "", "", "",
                                             "Ren’s story, in the album\nread the route to its end"));
  // The reward with the status cleard and the story that was read carry the mark; the failed one
  // does not.
  EXPECT_THAT(cleared, testing::ElementsAre(false, true, false, false, true));
  const std::string acquired = TextOf(Etc().alreadyAcquired);
  std::vector<std::string> states{game.TextOf("Card/Item")};
  // The list does not wrap, so Next can no longer be tapped on the last card and the loop ends.
  while (game.CanTap("RewardList/Next")) {
    game.Tap("RewardList/Next");
    // Lets the carousel come to rest before the text for the new card is read.
    game.Wait(40);
    states.push_back(game.TextOf("Card/Item"));
  }
  // The first card has no time of its own and shows the restTime of 3600 seconds; the fourth shows
  // its own remainTime of 90000.
  EXPECT_THAT(states, testing::ElementsAre(TimeLeftText(3600), acquired, TextOf(Etc().timeout), TimeLeftText(90'000),
                                           acquired));

  Go("Data", "EventData");
  Go("TitleBar/Back", "EventMain");
  // The empty answer leaves no card, and no text from the earlier visit may remain.
  EXPECT_EQ(game.TextOf("Card/Item"), "");
}

TEST_F(Events, TheLocalServerNamesEachRewardAndEachRouteIsNamed) {
  StartOnRoute([](AccountEditor& player) { player.JoinEvent("event_lantern"); });
  EXPECT_EQ(game.Find("RewardList/Content").Children().front()->Get<ThumnailScript>()->text->text,
            "Keepsake lantern\nRen · happy ending");
  screens::Load("EventRoute");
  game.UntilScreen("EventRoute");
  game.Wait(2);
  EXPECT_EQ(game.TextOf("Routes/Caption"), "Ren");

  // The route's resident by his full name, given name first; in Japanese with a middle dot.
  screens::Load("EventData");
  game.UntilScreen("EventData");
  EXPECT_TRUE(game.SeesText("Ren Hawthorn"));
  Config::SetLanguageType(Config::kJapanese);
  // The names are changed in the loaded data, so the screen has to be loaded again to show them.
  auto& ren = QARVMainSystem::characterGet->characters.at(1);
  ren.firstName = std::string("レン");
  ren.lastName = std::string("ホーソーン");
  screens::Load("EventData");
  // Waiting for the screen by name could end at once here, because EventData is already the active
  // one.
  game.Wait(5);
  EXPECT_TRUE(game.SeesText("レン・ホーソーン"));
}

TEST_F(Events, AnEndingWithoutPresentsLeadsToTheAlbumOrOnlySaysSo) {
  StartOnRoute([](AccountEditor& player) { player.JoinEvent("event_lantern"); });
  // Puts the result in place by hand and opens the page without playing an ending. The page is
  // loaded anew for each change of the result or the language.
  const auto showAfter = [&](const QARVMainSystem::EventScenarioEnd& end) {
    QARVMainSystem::eventScenarioEnd = end;
    screens::Load("EventEndingAfter");
    game.Wait(5);
  };
  QARVMainSystem::EventScenarioEnd end;
  end.eventStoryID = kRenRoute;
  showAfter(end);
  EXPECT_THAT(game.TextOf("ClearedAlone"), testing::StartsWith("You finished “"));
  EXPECT_FALSE(game.Sees("Rewards") || game.CanTap("Buttons/Presents"));
  // Japanese quotes the title, with no blank before the particle.
  Config::SetLanguageType(Config::kJapanese);
  showAfter(end);
  EXPECT_THAT(game.TextOf("ClearedAlone"), testing::MatchesRegex("「.+」をクリアしました"));
  Config::SetLanguageType(Config::kEnglish);

  // A cleared scenario without presents gives the page a card, and the way on leads to the album
  // in place of the present box.
  end.clearReadScenarios = {{.thumbnail = "route.png"}};
  showAfter(end);
  EXPECT_THAT(game.TextOf("Reward/Title"), testing::StartsWith("Ren "));
  EXPECT_FALSE(game.Sees("Buttons/Presents"));
  Go("Buttons/Album", "ScenarioAlbum");
}

TEST_F(Events, TimeRunsOutInTheMiddleOfARoute) {
  StartOnRoute([](AccountEditor& player) { player.AdvanceTo("lantern_ren_2"); });
  // One minute past the end, so that a few seconds of play do not matter.
  game.PassTime(TimeSpan::FromSeconds(QARVMainSystem::GetEventCurrentRestTime() + 60));
  // The event is over, so Continue leads home and no scenario starts.
  Go("Continue", "MyPage");
  EXPECT_FALSE(server.Requests("event/end").empty());
  game.UntilText("Lantern Festival");
}

TEST_F(Events, UnderADayTheListWritesTheTimeLeftAsTheEventsOwnPageDoes) {
  StartOnRoute([](AccountEditor& player) { player.JoinEvent("event_lantern"); });
  const TimeSpan rest = TimeSpan::FromSeconds(QARVMainSystem::GetEventCurrentRestTime());
  // Leaves 4 hours and 4 minutes, or 14,640 seconds, less what the next taps take.
  game.PassTime(rest - TimeSpan::FromMinutes(4 * 60 + 4));
  Go("Footer/Home", "MyPage");
  game.Tap("Footer/Event");
  Go("EventPopUp/AllEvents", "Event");
  // Read just before the label, as the time goes on running while the screens change.
  const int left = QARVMainSystem::GetEventCurrentRestTime();
  ASSERT_LT(left, 86'400);
  const std::string limit = game.TextOf("Details/Limit");
  EXPECT_EQ(limit, "Time left: " + DurationText(left));
  EXPECT_THAT(limit, testing::Not(testing::HasSubstr(" d "))) << "no day that is not there";

  // In every language: hours and minutes, and no day.
  const std::tuple<int, const char*, const char*> kWords[] = {{Config::kGerman, "Restzeit: 4 Std. ", " Min."},
                                                              {Config::kFrench, "Temps restant\u00a0: 4 h ", " min"},
                                                              {Config::kJapanese, "残り時間：04 時間 ", " 分"}};
  // The minutes may have moved on by now, so only the words around them are compared. Japanese
  // writes the hour with two digits, 04.
  for (const auto& [language, start, end] : kWords) {
    Config::SetLanguageType(language);
    screens::Load("Event");
    game.Wait(3);
    EXPECT_THAT(game.TextOf("Details/Limit"), testing::AllOf(testing::StartsWith(start), testing::EndsWith(end)));
  }
}

TEST_F(Events, NothingPlaysWithoutAnAnswer) {
  StartOnRoute([](AccountEditor& player) { player.JoinEvent("event_lantern"); });
  server.Inject("event/scenario/start", Fault::Answer(429));
  game.Tap("Continue");
  // Declining the retry leaves the player on the event's page with the button usable, and no
  // scenario opens without its data.
  game.Tap("Dialog/No");
  game.Wait(30);
  EXPECT_EQ(screens::ActiveName(), "EventMain");
  EXPECT_TRUE(game.CanTap("Continue"));
}

TEST_F(Events, ABannerChoosesTheTabAndACharacterWithoutEventsHasNone) {
  StartAtHome();
  QARVMainSystem::bannerJumpCharaID = std::string("chara_04");
  Go("Footer/Event", "Event");
  // Tabs count from 0, so the banner's chara_04 is tab 3.
  EXPECT_EQ(game.Find("Tabs").Get<TabManager>()->tabNo, 3);
  EXPECT_TRUE(game.CanTap("Join"));
  game.Tap("Tabs/Noel");
  EXPECT_TRUE(game.SeesText("Under Construction"));
  EXPECT_FALSE(game.CanTap("Join"));
}

TEST_F(Events, AnEndingWaitsForItsPoints) {
  // One point short of the 100 that the happy ending needs; the normal one needs none.
  StartOnRoute([](AccountEditor& player) { player.AdvanceToEndings(kRenRoute).SetPoints(kRenRoute, 0, 99); });
  Go("Continue", "EventEndRoute");
  EXPECT_FALSE(game.Sees("Happy/Read"));
  EXPECT_TRUE(game.CanTap("Normal/Read") && game.CanTap("Page/MiniGame"));
  game.Tap("Happy/Refill");
  game.Tap("GemShop/Close");
  // Changes the client's data while the page is open. The page has to notice within two frames,
  // without being loaded again.
  QARVMainSystem::SetEventCurrentMissionPoint(100);
  game.Wait(2);
  EXPECT_TRUE(game.CanTap("Happy/Read"));
  EXPECT_FALSE(game.Sees("Page/MiniGame"));
}

TEST_F(Events, AnEndingThatTheRouteDoesNotLeadToOffersNothing) {
  StartOnRoute([](AccountEditor& player) { player.AdvanceToEndings(kRenRoute).SetPoints(kRenRoute, 0, 0); });
  Go("Continue", "EventEndRoute");
  EXPECT_TRUE(game.CanTap("Happy/Refill"));
  // Takes the step to stage 100 out of the loaded status while the page is open. The happy ending
  // then offers neither reading nor refilling, although its points are still missing.
  for (auto& entry : QARVMainSystem::eventStatus->scenarioStatus) {
    std::erase_if(entry.nextScenarios, [](const auto& next) { return next.stage == 100; });
  }
  game.Wait(2);
  EXPECT_FALSE(game.Sees("Happy/Read") || game.Sees("Happy/Refill") || game.Sees("Page/MiniGame"));
  EXPECT_EQ(game.TextOf("Happy/Required"), "");
  Go("Normal/Read", "Main");
  // The field may be absent; value_or turns that into a failed check.
  EXPECT_THAT(server.Requests("event/scenario/start").back().Field("scenarioID").value_or(""),
              testing::EndsWith("normal"));
}

TEST_F(Events, TheSharedEndingListPagesByKind) {
  StartOnRoute([](AccountEditor& player) { player.AdvanceToEndings(kRenRoute); });
  // Registers a screen for this test that sets up EventEndRoute in its Share type by hand: one
  // list with a tab for each kind of ending, and one label for the points.
  screens::Register({"EndingList", [](Object& screen) {
                       Object& page = kit::Page(screen);
                       auto& endings = screen.Add<EventEndRoute>();
                       endings.type = EventEndRoute::Type::Share;
                       endings.tabManager = kit::Tabs(page, "Kinds", {{"Happy", "Happy"}, {"Normal", "Normal"}}, {});
                       endings.carousel = AddPictureCarousel(page, "Endings", at::Top(100, 320));
                       endings.needPointText = kit::Label(page, "Need", "", at::Top(440, 60));
                       endings.needPoint = endings.needPointText->Owner();
                       kit::PrimaryButton(page, "Decide", "Decide", [&] { endings.DecideEnd(); });
                     }});
  screens::Load("EndingList");
  game.UntilText("Points needed: 100");
  EXPECT_FALSE(game.Sees("Cleared"));
  game.Tap("Kinds/Normal");
  EXPECT_EQ(game.TextOf("Need"), "Points needed: 0");
  Go("Decide", "Main");
  // The scenario belongs to the tab chosen last, not to the one that was open at first.
  EXPECT_EQ(server.Requests("event/scenario/start").back().Field("scenarioID"), "lantern_ren_normal");
}

TEST_F(Events, HelpOpensATopicAndLeadsBack) {
  StartOnRoute([](AccountEditor& player) { player.JoinEvent("event_lantern"); });
  Go("FAQ", "EventFAQ");
  game.Tap("aboutMission");
  EXPECT_EQ(game.TextOf("HelpText/Text"), TextOf(SystemTextManager::systemTextJson.eventfaq.aboutMission));
  game.Tap("HelpText/Close");
  Go("Header/Back", "EventMain");
}

using EventTexts = SceneTest;

TEST_F(EventTexts, DurationsAndProgress) {
  EXPECT_EQ(DurationText(3600), "1 h 00 min");
  // 90,000 seconds are 86,400 and 3,600, so one day and one hour; from a day on, the minutes are
  // left out.
  EXPECT_EQ(DurationText(90'000), "1 d 1 h");
  // The share is rounded down, so 2 of 3 gives 66%. A missing number or a total of 0 gives 0% and
  // no division by zero.
  const std::tuple<std::optional<int>, std::optional<int>, std::string> cases[] = {
      {2, 3, "66%"}, {3, 4, "75%"}, {std::nullopt, 4, "0%"}, {2, 0, "0%"}, {2, std::nullopt, "0%"}};
  for (const auto& [read, all, text] : cases)
    EXPECT_EQ(RouteProgressText({.story = read, .currentStageStoryCount = all}), text);
  // French keeps the sign on the number's line, as the download's progress does.
  Config::languageType = Config::kFrench;
  EXPECT_EQ(RouteProgressText({.story = 3, .currentStageStoryCount = 4}), "75\u202F%");
}

}  // namespace
}  // namespace orchard
