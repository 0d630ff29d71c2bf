/*
 * Plays the main story through its screens against a test server: starting and previewing parts,
 * tickets, affection and trust gates, endings, skipping the prologue, failed reports and the
 * choice of a route. A test prepares the account on the server, moves between screens with Go(),
 * and checks three places that must agree: what is on screen, the globals of QARVMainSystem, and
 * the requests the server received. Account changes made after the start reach the game when a
 * screen loads again, which is why some tests go home and back.
 */
#include "assets/adverts/show_interstitial_script.h"
#include "core/config.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "core/written_forms.h"
#include "drive/reader.h"
#include "drive/road_walk.h"
#include "engine/scene/screens.h"
#include "engine/storage/preferences.h"
#include "story/main/story_manager.h"
#include "support/game_test.h"
#include "ui/kit/indicators.h"

namespace orchard {
namespace {

using server::AccountEditor;
using server::Fault;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kRen = "main_story_chara_1";

class MainStory : public GameTest {
 protected:
  // Waiting for the screen by name keeps the next step from acting on the one being left.
  void Go(std::string_view control, std::string_view screen) {
    game.Tap(control);
    game.UntilScreen(screen);
  }
  // Spends one gem through the refill sheet and its confirmation, so the account must hold a gem
  // first.
  void Refill(std::string_view control) {
    game.Tap(control);
    game.Tap("Refill/Use1");
    game.Tap("Dialog/Yes");
  }
  // On the story screen, with the common story unread.
  void StartInThePrologue() {
    // Both the progress and the read routes of the common story are erased, so that neither record
    // still says it was read.
    PrepareReturningPlayer(server, 0).Edit([](server::Account& account) {
      account.progress.erase("main_story_common");
      account.readRoutes.erase("common_1");
    });
    // At 0 the first notice is due again; the helper then waits for it and closes it, leaving the
    // page free for the test.
    prefs::SetInt(keys::kProloguePop1, 0);
    game.Launch();
    game.UntilScreen("Top");
    Go("Start", "Story");
    game.UntilText("tap “Read later”");
    game.Tap("Dialog/Close");
  }
};

TEST_F(MainStory, TheStoryPageNamesTheChapterOfThePartThatComesNext) {
  // With part 1 finished, the heading must speak of part 2, the part that Start would play, and
  // not of the one just read.
  StartAtHome([](auto& player) { player.FinishScenario("ren_1_1"); });
  Go("Footer/Story", "Story");
  EXPECT_EQ(game.TextOf("Chapter/Of"), "Blossom Post · Part 2");
  EXPECT_EQ(game.TextOf("Chapter/Title"), QARVMainSystem::scenarioStart->title);
}

TEST_F(MainStory, TheFirstNoticeSpeaksOfThePageThatHoldsStartAndOfTheStoryAheadOfIt) {
  StartInThePrologue();
  ASSERT_TRUE(game.Sees("Chapter/Start"));
  EXPECT_EQ(game.TextOf("Chapter/Of"), "The First Round · Part 1")
      << "the first chapter is named as the album names it";
  const std::pair<int, const char*> kFirstLines[] = {
      {Config::kEnglish, "Tap “Start” below to begin the story."},
      {Config::kGerman, "Tippe unten auf „Start“, um die Geschichte zu beginnen."},
      {Config::kFrench, "Touchez « Commencer » ci-dessous pour entrer dans l’histoire."},
      {Config::kJapanese, "下の「START」ボタンをタップして、プロローグをお楽しみください。"}};
  for (const auto& [language, firstLine] : kFirstLines) {
    Config::SetLanguageType(language);
    // The notice marks itself as seen, so the preference goes back to 0 for each language before
    // the page is loaded again.
    prefs::SetInt(keys::kProloguePop1, 0);
    screens::Load("Story");
    game.UntilVisible("Dialog/Close");
    const std::string notice = game.TextOf("Dialog/Body/Text");
    EXPECT_EQ(notice.substr(0, notice.find('\n')), firstLine);
    // Two line breaks mean three lines of text, whichever the language.
    EXPECT_EQ(std::ranges::count(notice, '\n'), 2) << notice;
    game.Tap("Dialog/Close");
    // Waits for the old dialog to go, so that the next round cannot mistake it for the new notice.
    game.UntilGone("Dialog/Close");
  }
}

TEST_F(MainStory, APreviewReportsNothingAndTakesNoTicket) {
  StartAtHome();
  Go("ReadOn", "Story");
  EXPECT_FALSE(game.Sees("Skip"));
  // Flags left on by an earlier side or event story. The preview must not take itself for either,
  // or it would report a finish that never happened.
  QARVMainSystem::isSideStoryPlay = QARVMainSystem::isEventStoryPlay = true;
  Go("Peep", "Main");
  ReadScenario(game);
  game.UntilScreen("Story");
  EXPECT_THAT(server.Requests("user/scenario/finish"), IsEmpty());
  EXPECT_THAT(server.Requests("user/sidestory/finish"), IsEmpty());
  // The gauge still holds its five tickets, and the story still stands at the part that was
  // previewed.
  EXPECT_EQ(QARVMainSystem::storyGauge, 5);
  EXPECT_EQ(QARVMainSystem::scenarioStart->scenarioID, "ren_1_1");
}

TEST_F(MainStory, WithoutTicketsItOffersTheShopOrARefill) {
  auto account = StartAtHome([](AccountEditor& player) { player.SetGems(0); });
  // The gauge is emptied after the start. With no gems Start leads to the shop; with one gem,
  // further down, it offers the refill.
  QARVMainSystem::StoryGaugeSet(0);
  Go("ReadOn", "Story");
  EXPECT_EQ(game.Find("Tickets/Gauge").GetBelow<GaugeMaskScript>()->value, 0);
  game.Tap("Chapter/Start");
  game.Tap("GemShop/Close");

  account.SetGems(1);
  // Leaving the page and coming back lets it take in the gem that was just added on the server.
  Go("Footer/Home", "MyPage");
  Go("ReadOn", "Story");
  Refill("Chapter/Start");
  game.Until([] { return QARVMainSystem::storyGauge == 1; });
  game.Wait();
  // One ticket out of five fills a fifth of the gauge: 1 / 5 = 0.2.
  EXPECT_FLOAT_EQ(game.Find("Tickets/Gauge").GetBelow<GaugeMaskScript>()->value, 0.2f);
  Go("Chapter/Start", "Main");
}

TEST_F(MainStory, TheLastTicketBringsTheGainThenTheReviewAndTheStoryStillMovesOn) {
  StartAtHome();
  // One ticket left and the review count set: finishing this part makes both the gain and the
  // review question due, which puts their order to the test.
  QARVMainSystem::StoryGaugeSet(1);
  prefs::SetInt(keys::kNumberOfActivationsToReviewDisplay, 3);
  Go("ReadOn", "Story");
  game.Tap("Chapter/Start");
  ReadScenario(game);
  game.UntilVisible("Gain");
  // Long enough for the review question to show itself if it did not wait for the gain to be
  // closed.
  game.Wait(30);
  EXPECT_FALSE(game.SeesText(TextOf(Etc().reviewDisplay)));
  game.Tap("Gain/OK");
  game.Tap("Dialog/No");
  // Declining still records the question as shown, and the story has moved on to ren_1_2 behind
  // the pop-ups.
  game.Until([] { return prefs::GetInt(keys::kReviewDisplayed) == 1; });
  EXPECT_EQ(QARVMainSystem::scenarioStart->scenarioID, "ren_1_2");
  EXPECT_EQ(game.TextOf("Chapter/Title"), QARVMainSystem::scenarioStart->title);
  EXPECT_FALSE(game.Find("Peep").Get<Button>()->interactable);
}

TEST_F(MainStory, TheAdvertAfterAPartWaitsUntilTheAffectionItBroughtIsTold) {
  StartAtHome();
  // Adverts have begun, and this part is the one after which the next is shown.
  prefs::SetInt(keys::kStoryInterstitialStart, 1);
  prefs::SetInt(keys::kShowStoryInterstitialCount, 1);
  Go("ReadOn", "Story");
  game.Tap("Chapter/Start");
  ReadScenario(game);
  game.UntilVisible("Gain");
  game.Wait(90);
  // Shows that an advert really is due; otherwise the missing notice on the next line could simply
  // mean that there was none to show.
  EXPECT_TRUE(ShowInterstitialScript::Instance().isShowInterstitial) << "the advert is due";
  EXPECT_FALSE(game.Sees("AdvertNotice"));
  // The gain must stay within reach while the advert waits, since closing it is what lets the
  // advert's notice appear.
  EXPECT_TRUE(game.CanTap("Gain/OK"));
  game.Tap("Gain/OK");
  game.UntilVisible("AdvertNotice");
  game.Tap("SystemSheet/Accept");
  game.UntilGone("SystemSheet");
}

TEST_F(MainStory, TheAffectionGateOpensAtExactlyTheRequiredPoints) {
  // No affection and one gem. The gate asks for 10 points and the refill brings exactly 10, so
  // this tests the boundary: held equal to required opens the gate.
  StartAtHome([](AccountEditor& player) { player.AdvanceTo("ren_2_1").SetPoints(kRen, 0, 0).SetGems(1); });
  Go("ReadOn", "Story");
  Go("Chapter/Start", "StoryMissionAffection");
  EXPECT_EQ(game.TextOf("Gate/Required"), "10");
  EXPECT_FALSE(game.Sees("Gate/Read"));
  EXPECT_FALSE(game.Sees("Ending"));
  constexpr const char* kWaiting = "The next part opens once he is fond enough of you.";
  EXPECT_TRUE(game.SeesText(kWaiting));
  Refill("Gate/Refill");
  game.Tap("Gain/OK");
  // After the refill the gate changes on the spot: 10 of 10 points fill the bar to a share of 1,
  // the waiting line gives way to the met message, and Read appears.
  game.UntilVisible("Gate/Read");
  EXPECT_EQ(game.TextOf("Gate/Held"), "10");
  EXPECT_FALSE(game.SeesText(kWaiting)) << "a gate that is met does not speak of the future";
  EXPECT_TRUE(game.Sees("Gate/MetMessage"));
  EXPECT_EQ(game.Find("Gate/Progress").Get<kit::ProgressBar>()->share, 1);
  Go("Gate/Read", "Main");
}

TEST_F(MainStory, ANewMissionIsToldAfterTheAffectionThatTheChapterBrought) {
  // 50 points are well over the 10 that this gate asks for, so Read is there at once and no refill
  // is needed.
  StartAtHome([](AccountEditor& player) { player.AdvanceTo("ren_2_1").SetPoints(kRen, 50, 0); });
  Go("ReadOn", "Story");
  Go("Chapter/Start", "StoryMissionAffection");
  game.Tap("Gate/Read");
  ReadScenario(game);
  game.UntilVisible("Gain");
  game.Wait(30);
  // The mission's screen is already loaded but keeps its announcement back until the gain is
  // closed, so both facts are checked together.
  EXPECT_TRUE(screens::Loaded("MissionOccurrence"));
  EXPECT_FALSE(game.Sees("Announcement")) << "the gain comes first";
  game.Tap("Gain/OK");
  game.UntilVisible("Announcement");
  Go("Announcement/Close", "StoryMission");
  // Moving to the mission screen must not tell the same gain a second time.
  game.Wait(30);
  EXPECT_FALSE(game.Sees("Gain")) << "and is told once";
  EXPECT_TRUE(game.CanTap("Gate/MiniGame"));
}

TEST_F(MainStory, AnUnknownRequirementKeepsTheGateShutAndItsBarEmpty) {
  StartAtHome([](AccountEditor& player) { player.AdvanceTo("ren_2_1").SetPoints(kRen, 0, 0); });
  Go("ReadOn", "Story");
  // Drops the requirement from the loaded answer, as if the server had not sent it. An absent
  // number must not count as 0, which the player's 0 points would meet, and must not upset the
  // bar's share either.
  QARVMainSystem::scenarioStart->route1RequiredStoryPoint.reset();
  Go("Chapter/Start", "StoryMissionAffection");
  game.Wait();
  EXPECT_EQ(game.Find("Gate/Progress").Get<kit::ProgressBar>()->share, 0);
  EXPECT_FALSE(game.Sees("Gate/Read"));
  EXPECT_TRUE(game.Sees("Gate/Refill"));
}

TEST_F(MainStory, TheMissionHoldsUntilTheTrustIsThereAndIsClearedOnce) {
  // 19 points of trust are one short of the 20 that clear this mission, as the second half shows
  // by adding the last one.
  auto account = StartAtHome([](AccountEditor& player) { player.AdvanceTo("ren_2_2").SetPoints(kRen, 0, 19); });
  // With this set the mission counts as already announced, so ReadOn leads straight to its screen.
  prefs::SetInt(keys::Mission("ren_2_2"), 1);
  Go("ReadOn", "StoryMission");
  game.Wait(30);
  EXPECT_EQ(screens::ActiveName(), "StoryMission");

  account.SetPoints(kRen, 0, 20);
  Go("Footer/Home", "MyPage");
  Go("ReadOn", "MissionClear");
  EXPECT_EQ(game.TextOf("Header/Plates"), "Story");
  Go("Announcement/Close", "Story");
  EXPECT_EQ(game.TextOf("Chapter/Trust"), "20");
  // A second visit with the same 20 points: the clearing was told once, so ReadOn now leads to the
  // story and MissionClear stays unloaded.
  Go("Footer/Home", "MyPage");
  Go("ReadOn", "Story");
  EXPECT_FALSE(screens::Loaded("MissionClear"));
}

TEST_F(MainStory, TheEndingChoiceHeedsNeitherAnotherStorysEndingsNorOldPoints) {
  StartAtHome([](AccountEditor& player) { player.AdvanceToEndings(kRen).SetPoints(kRen, 30, 0); });
  // Left over from another story: its happy ending asks for 15 and its point count is 0. The
  // screen must show Ren's own requirement of 30 and use the 30 points the account holds, not this
  // stale 0, which would keep the ending shut.
  QARVMainSystem::scenarioFinish = {.storyID = "main_story_chara_3", .currentStoryPoint = 0};
  QARVMainSystem::scenarioFinish->nextScenarios.assign(
      {{.scenarioID = "theo_happy", .route1RequiredStoryPoint = 15, .stage = 100},
       {.scenarioID = "theo_normal", .route1RequiredStoryPoint = 0, .stage = 200}});
  Go("ReadOn", "StorySelectEnd");
  EXPECT_EQ(game.TextOf("Happy/Required"), "30");

  // The first start fails and the retry is declined. The player must stay on the choice with the
  // same ending still open to a second tap.
  server.Inject("user/scenario/start", Fault::Answer(500));
  game.Tap("Happy/Read");
  game.Tap("Dialog/No");
  game.Wait(30);
  EXPECT_EQ(screens::ActiveName(), "StorySelectEnd");
  Go("Happy/Read", "Main");
  // The failed attempt was recorded as well, so the last request is the one that began the
  // reading.
  EXPECT_EQ(server.Requests("user/scenario/start").back().Field("scenarioID"), "ren_happy");
  EXPECT_EQ(QARVMainSystem::scenarioStart->routeChoice, 1);
}

// The last chapter's gain is not told on the way to the endings; an ending that gains nothing tells nothing.
TEST_F(MainStory, AfterAnEndingHomeMarksItsPresentAndTheStoryTellsNoGainOfNothing) {
  StartAtHome([](AccountEditor& player) { player.AdvanceTo("ren_2_2").SetPoints(kRen, 20, 20); });
  Go("ReadOn", "Story");
  game.Tap("Chapter/Start");
  ReadScenario(game);
  game.UntilScreen("StorySelectEnd");
  RoadWalk walk(game);
  // Clears whatever the last chapter left on screen, so that it does not cover the ending's
  // button.
  walk.PutAwayPopUps();
  Go("Normal/Read", "Main");
  ReadScenario(game);
  game.UntilScreen("MyPage");
  // The final check means something only if the ending changed no affection, so the test stops
  // here if the two values differ.
  ASSERT_EQ(QARVMainSystem::nowAffection, QARVMainSystem::beforeAffection);
  walk.PutAwayPopUps();
  EXPECT_TRUE(game.Sees("Presents/PresentBadge"));
  // The hearts notice depends on what the finish brought; it is closed only when present, so that
  // the footer can be tapped.
  if (game.Sees("StressCheckRecovery")) game.Tap("StressCheckRecovery/Close");
  Go("Footer/Story", "Story");
  game.Wait(30);
  EXPECT_FALSE(game.Sees("Gain"));
}

TEST_F(MainStory, AFinishedStoryAsksBeforeItBeginsAgain) {
  StartAtHome().FinishStory(kRen);
  // The story is finished on the server after home was already shown; a trip through the menu
  // makes home load again and learn of it.
  Go("Footer/Menu", "Menu");
  Go("Footer/Home", "MyPage");
  Go("ReadOn", "Story");
  game.Tap("Chapter/Start");
  game.Tap("Dialog/No");
  game.Wait(30);
  EXPECT_EQ(screens::ActiveName(), "Story");
  game.Tap("Chapter/Start");
  // Agreeing begins the route again from its first part.
  Go("Dialog/Yes", "Main");
  EXPECT_EQ(QARVMainSystem::scenarioStart->scenarioID, "ren_1_1");
}

TEST_F(MainStory, SkippingThePrologueStopsWhenTheServerDoesNotMoveOn) {
  StartInThePrologue();
  EXPECT_TRUE(game.Sees("marguerite"));
  // A success with an empty body, and no progress made on the server. Skipping must stop with a
  // message after one report; repeating until the story moved would never end here.
  server.Inject("user/scenario/finish", Fault::Answer(200, "{}"));
  game.Tap("Skip");
  game.UntilText("The prologue could not be set aside.\nPlease try again later.");
  game.Tap("Dialog/OK");
  EXPECT_THAT(server.Requests("user/scenario/finish"), SizeIs(1));
  EXPECT_EQ(screens::ActiveName(), "Story");

  // The injected answer is used up, so the same button now works: the second report moves the
  // story on to the choice of a character.
  Go("Skip", "SelectCharacter");
  EXPECT_THAT(server.Requests("user/scenario/finish"), SizeIs(2));
  EXPECT_EQ(prefs::GetInt(keys::kSelectCharaNumber), 1);
}

TEST_F(MainStory, AFinishedScenarioIsReportedAgainAfterAGarbledAnswer) {
  const AccountEditor account = StartAtHome();
  Go("ReadOn", "Story");
  // The server does not act, and its answer cannot be read.
  server.Inject("user/scenario/finish", Fault::Answer(200, R"({"nextScenarios":[)"));
  game.Tap("Chapter/Start");
  ReadScenario(game);
  game.UntilVisible("Dialog/OK");
  EXPECT_TRUE(game.SeesText("Please try again later."));
  game.Tap("Dialog/OK");
  // The report is kept, and the player chooses to leave it for the next start.
  game.UntilText("Something you did has not been confirmed by the server yet.");
  game.Tap("Dialog/No");
  game.UntilScreen("Top");
  // The injected answer replaced the server's own handling, so no progress was recorded yet.
  EXPECT_EQ(account.ProgressIn(kRen).lastScenario, "");

  // Starting again sends the kept report before home opens.
  game.Tap("Start");
  game.UntilScreen("MyPage");
  const auto reports = server.Requests("user/scenario/finish");
  ASSERT_THAT(reports, SizeIs(2));
  // The same body and the same request key show that the stored report was sent again, not a new
  // one made in its place, and the progress has arrived.
  EXPECT_EQ(reports[0].body, reports[1].body);
  EXPECT_EQ(reports[0].requestKey, reports[1].requestKey);
  EXPECT_EQ(account.ProgressIn(kRen).lastScenario, "ren_1_1");
}

TEST_F(MainStory, OneImageCanStandInForTheRowOfCharacters) {
  StartAtHome();
  Handle<Image> image;
  {
    // The image and its file names are filled in while the scope is open; the sprite is expected
    // as soon as it has closed, with no wait.
    const BuildScope building;
    Object& holder = screens::Active()->AddChild("Holder");
    auto& story = holder.Add<StoryManager>(StoryManager::SceneName::Story);
    story.commonCharaImage = image = holder.Add<Image>();
    // The character's number picks the name: entry 0 is blank, and Ren, number 1, gets
    // stand_ren.png, which is looked up without its extension.
    story.commonCharaImageFileNames = {"", "stand_ren.png"};
  }
  ASSERT_TRUE(image->sprite);
  EXPECT_EQ(image->sprite->name, "stand_ren");
}

TEST(PeepCheck, FindsThePreviewEndOnlyOnATagLineOfWhatWouldBePlayed) {
  // The tag counts at the start of a line, after "\r\n" too, and may carry attributes. It does not
  // count in mid-line, behind a semicolon, or as the beginning of a longer word. Choice texts are
  // searched as well, but route 2 is searched only when routeChoice is 2, so the same data gives
  // false and then true in the last two cases.
  const std::pair<QARVMainSystem::ScenarioStart, bool> cases[]{
      {{.route1ScenarioData = "Hello\r\n[peepend]"}, true},
      {{.choice2ScenarioData = "[peepend fade]"}, true},
      {{.route1ScenarioData = "Hello [peepend]\n;[peepend]\n[peependless]"}, false},
      {{.route2ScenarioData = "[peepend]"}, false},
      {{.route2ScenarioData = "[peepend]", .routeChoice = 2}, true},
  };
  for (int number = 0; const auto& [scenario, expected] : cases) {
    QARVMainSystem::scenarioStart = scenario;
    EXPECT_EQ(StoryManager::PeepCheck(), expected) << "case " << number++;
  }
}

TEST_F(MainStory, ALaterChoiceOfCharacterLeadsToHisStory) {
  StartAtHome();
  Go("SelectCharacter", "SelectCharacter");
  game.Tap("Residents/Theo");
  game.UntilText("Follow Theo Bramley’s route?");
  game.Tap("Dialog/No");
  // Asking the question must not change the choice; the number moves from 1 to 3 only after Yes.
  EXPECT_EQ(QARVMainSystem::selectCharaNumber, 1);
  game.Tap("Residents/Theo");
  Go("Dialog/Yes", "Story");
  EXPECT_EQ(prefs::GetInt(keys::kSelectCharaNumber), 3);
  EXPECT_EQ(QARVMainSystem::scenarioStart->scenarioID, "theo_1_1");
}

// Japanese writes a resident's Western name given name first, with a middle dot; the player's own keeps family first.
TEST_F(MainStory, TheRouteQuestionsNameTheResidentAsJapaneseWritesAWesternName) {
  StartAtHome();
  Go("SelectCharacter", "SelectCharacter");
  Config::SetLanguageType(Config::kJapanese);
  // The list opens with the common entry, so Theo, number 3, is at index 3. His names are replaced
  // in the loaded answer because both questions build their text from it.
  auto& theo = QARVMainSystem::characterGet->characters.at(3);
  theo.firstName = std::string("テオ");
  theo.lastName = std::string("ブラムリー");
  game.Tap("Residents/Theo");
  game.UntilText("テオ・ブラムリーの物語を始めますか？");
  game.Tap("Dialog/No");
  // The profile asks the same question in its own words, so the order of the name is checked there
  // too.
  Go("Profiles", "CharacterIntroduction");
  game.Tap("Residents/Theo");
  game.Tap("Card/Route");
  game.UntilVisible("Dialog/No");
  EXPECT_TRUE(
      game.SeesText("テオ・ブラムリーでよろしいですか？\n※すでに進行中のストーリーがある場合、ルートを変更しても信頼度"
                    "・ポイントはリセ"
                    "ットされません"));
  game.Tap("Dialog/No");
  // The counterpart: the player's own name is joined by a space, family name first, without the
  // middle dot.
  EXPECT_EQ(FullName("灰谷", "ロビン"), "灰谷 ロビン");
}

TEST_F(MainStory, AFirstRouteTakenOnAProfileIsShownAndNotAskedForAgain) {
  // Coming from the prologue, no route has been taken yet. That is why the card offers to choose
  // one and the footer stays hidden.
  StartInThePrologue();
  Go("Skip", "SelectCharacter");
  game.Tap("Dialog/Close");
  Go("Profiles", "CharacterIntroduction");
  game.Tap("Residents/Noel");
  EXPECT_EQ(game.TextOf("NoelProfile/Card/Route/Label"), "Choose his route");
  game.Tap("Card/Route");
  game.Tap("Dialog/Yes");
  // The bars are hidden, so the note points at the way back and the card there.
  game.UntilText("You chose Noel’s route.\nTap ← and then Noel to begin.");
  game.Tap("Dialog/Close");
  game.UntilVisible("NoelProfile/Followed");
  EXPECT_EQ(game.TextOf("NoelProfile/Card/Route/Label"), "Route chosen");
  EXPECT_FALSE(game.Sees("Footer/Story"));

  // Back on the choice screen, the mark must be on Noel alone, although Ren was the preset number
  // after the skip.
  Go("Back", "SelectCharacter");
  game.UntilVisible("Residents/Noel/Followed");
  EXPECT_FALSE(game.Sees("Residents/Ren/Followed"));
  // The route was confirmed on the profile, so tapping him goes on to home without a second
  // question.
  game.Tap("Residents/Noel");
  EXPECT_FALSE(game.Sees("Dialog/Yes"));
  game.UntilScreen("MyPage");
  EXPECT_EQ(prefs::GetInt(keys::kSelectCharaNumber), 5);
  EXPECT_EQ(prefs::GetInt(keys::kCharaSelected), 1);
}

TEST_F(MainStory, AProfileChoosesARouteAndComesBackFromItsSynopsis) {
  StartAtHome();
  Go("SelectCharacter", "SelectCharacter");
  Go("Profiles", "CharacterIntroduction");
  game.Tap("Residents/Noel");
  game.Tap("Card/Route");
  game.Tap("Dialog/Yes");
  game.UntilText("You chose Noel’s route.");
  game.Tap("Dialog/Close");
  game.UntilVisible("Followed");
  EXPECT_EQ(prefs::GetInt(keys::kSelectCharaNumber), 5);

  // A stale event flag. The synopsis plays as a side story and must clear it, or the reading could
  // be taken for an event.
  QARVMainSystem::isEventStoryPlay = true;
  Go("Synopsis", "Main");
  EXPECT_FALSE(QARVMainSystem::isEventStoryPlay);
  EXPECT_EQ(QARVMainSystem::sideStoryStart->sideStoryID, "synopsis_noel");
  ReadScenario(game);
  game.UntilScreen("CharacterIntroduction");
  EXPECT_TRUE(game.Sees("NoelProfile"));
  // The return to Noel's profile holds for one visit; a plain load opens on Ren's again.
  screens::Load("CharacterIntroduction");
  game.Wait(2);
  EXPECT_TRUE(game.Sees("RenProfile"));
}

}  // namespace
}  // namespace orchard
