/*
 * Runs the header and footer bars against a scripted game and checks what they show, where their
 * buttons lead and what covers what. The bar rule and the refill label are tried on a bare test
 * screen; the other tests start the game at home and drive it by object path or, at the end, by
 * text commands. Progress lives in stored preferences and in static members of the game, so a test
 * sets that state first and then lets a frame pass or loads the screen again before it looks.
 */
#include "account/bars/header_pagename_manager.h"
#include "account/bars/page_plates.h"
#include "common/header_hooter_common_script.h"
#include "core/play/play_request.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/settings.h"
#include "drive/commands.h"
#include "drive/view.h"
#include "engine/base/clock.h"
#include "engine/scene/screens.h"
#include "engine/storage/json.h"
#include "support/game_test.h"
#include "ui/counters/counter_texts.h"

namespace orchard {
namespace {

using BarRule = SceneTest;
using CounterTexts = SceneTest;
using Bars = GameTest;

// Folds the two yes-or-no answers into one string, so that one comparison covers both bars: "HF"
// for both, "F" for a footer alone, "" for neither.
std::string BarsOf(std::string_view screen) {
  using namespace HeaderHooterCommonScript;
  // The first part has to be a std::string, since two plain string literals cannot be joined with
  // +.
  return std::string(CheckHeaderFooter(screen, Type::Header) ? "H" : "") +
         (CheckHeaderFooter(screen, Type::Footer) ? "F" : "");
}

TEST_F(BarRule, FollowsTheScreenAndHowFarThePlayerHasCome) {
  EXPECT_EQ(BarsOf("LanguageSelect"), "");
  // The same screen is asked before and after the first start is recorded: without the entry it
  // has no bars, with the value 1 it has both.
  prefs::SetInt(keys::kFirstStartup, 1);
  EXPECT_EQ(BarsOf("LanguageSelect"), "HF");
  EXPECT_EQ(BarsOf("SelectCharacter"), "");

  prefs::SetInt(keys::kCharaSelected, 1);
  EXPECT_EQ(BarsOf("SelectCharacter"), "HF");
  EXPECT_EQ(BarsOf("EventMain"), "F");
  EXPECT_EQ(BarsOf("Config_Main"), "");
  // The flags are raised one at a time and lowered again, so that either one alone is shown to
  // hide both bars. They are static, and one left raised would reach the tests that follow.
  for (bool* flag : {&QARVMainSystem::isPrologue, &PlayRequest::advReturn}) {
    *flag = true;
    EXPECT_EQ(BarsOf("ChangeName"), "");
    *flag = false;
  }
}

TEST_F(CounterTexts, AnOverdueRefillReadsAsZeroAndWaitsForInput) {
  Text& label = screen.AddChild("Time").Add<Text>();
  QARVMainSystem::storyGauge = 0;
  // The refill was due two hours ago, so the time left is negative, and the label has to show zero
  // instead of a minus sign.
  QARVMainSystem::StoryGaugeResetNextDateTime = clock::LocalNow() - TimeSpan::FromHours(2);
  label.Owner().Add<QARVStoryGaugeAfterMinTextUpdate>();
  EXPECT_EQ(label.text, " 0 h 00 min ");

  // 187 minutes and 30 seconds is 3 h 07 min with half a minute to spare. The spare half keeps the
  // frames that pass before the check from tipping the label to 3 h 06.
  QARVMainSystem::StoryGaugeResetNextDateTime = clock::LocalNow() + TimeSpan::FromSeconds(187 * 60 + 30);
  // While input is off, two frames leave the old text in place although the refill time has
  // changed. With input on again, one frame is enough to redraw it.
  SetInputEnabled(false);
  game.Wait(2);
  EXPECT_EQ(label.text, " 0 h 00 min ");
  SetInputEnabled(true);
  game.Wait();
  EXPECT_EQ(label.text, " 3 h 07 min ");
}

TEST_F(Bars, NameThePageAndLeadBackStepByStep) {
  StartAtHome();
  EXPECT_FALSE(game.Sees("Header/Back"));
  game.Tap("Footer/Gacha");
  game.Tap("Footer/Menu");
  game.Tap("Tiles/Trade");
  EXPECT_TRUE(game.Sees("Header/trade"));
  EXPECT_FALSE(game.Sees("Header/Description"));
  game.Tap("Header/Back");
  game.Tap("Tiles/MyDate");
  EXPECT_TRUE(game.Sees("Header/mydate"));
  EXPECT_FALSE(game.Sees("Header/Gems"));
  // The first of these two taps leads from the date page to the menu and the second from the menu
  // to the home screen.
  game.Tap("Header/Back");
  game.Tap("Header/Back");
  game.UntilScreen("MyPage");
  game.Tap("Header/Shop");
  game.UntilVisible("GemShop");
  // Without a restore button, the close button stands in the middle.
  EXPECT_NEAR(game.CentreOf("button_sub_M_CLOSE").x, game.CentreOf("GemShop/Panel").x, 1);
  game.Tap("button_sub_M_CLOSE");
  game.UntilGone("GemShop");
}

TEST_F(Bars, EveryPageOfTheMenuOpensUnderItsNameAndLeadsBack) {
  StartAtHome();
  game.Tap("Footer/Menu");
  std::vector<std::string> pages;
  for (const Object* tile : game.Find("Tiles").Children()) {
    // A tile carries the name of the screen it opens, so the bar rule can be asked about it
    // directly. The names are copied because the loop below leaves the menu, and the tile objects
    // are not needed after that.
    if (BarsOf(tile->name) == "HF" && tile->name != "Shop") pages.push_back(tile->name);
  }
  // An empty list would let the loop below pass without opening a page.
  ASSERT_GT(pages.size(), 10);
  for (const std::string& page : pages) {
    game.Tap("Tiles/" + page);
    game.UntilScreen(page);
    // PlateOf is dereferenced unchecked, so a page that has both bars but no plate breaks the test
    // here.
    game.UntilVisible(std::string("Header/") + PlateOf(page)->name);
    game.Tap("Header/Back");
    game.UntilScreen("Menu");
  }
}

TEST_F(Bars, ALongDescriptionRestsScrollsAndStartsOver) {
  StartAtHome();
  game.Tap("Footer/Menu");
  auto& pageName = *FindComponent<HeaderPagenameManager>();
  pageName.SetPageDescription(std::string(100, 'm'));
  // The text moves 5 units a frame, so its width divided by 5 is the number of frames for one full
  // pass: a width of 2000 takes 400.
  const int scrollFrames = static_cast<int>(pageName.pageDescription->PreferredWidth() / 5);
  // The waits add up. With a pass of 400 frames the position is read at frames 119, 319, 719 and
  // 929: still resting at the start, halfway, resting at the end, and back at the start.
  const std::pair<int, float> steps[] = {
      {119, 0}, {scrollFrames / 2, 0.5f}, {scrollFrames, 1}, {scrollFrames / 2 + 10, 0}};
  for (const auto& [frames, position] : steps) {
    game.Wait(frames);
    EXPECT_NEAR(pageName.scrollRect->HorizontalPosition(), position, 0.02f);
  }
}

TEST_F(Bars, HintsAndBalloonsFollowWhatThePlayerHas) {
  StartAtHome();
  EXPECT_TRUE(game.Sees("Footer/StoryHint") && game.Sees("Footer/AdvertReady"));
  EXPECT_FALSE(game.Sees("Header/BuyHint"));

  QARVMainSystem::StoryGaugeSet(0);
  // Uses up the day's free views, one call for each. Together with the empty story gauge this
  // turns the footer's two hints off and the header's buy hint on.
  for (int view = 0; view < QARVMainSystem::FREE_WATCH_DAY_MAX; ++view) QARVMainSystem::UpdateWatchRecoveryTime_FREE();
  game.Wait(2);
  EXPECT_TRUE(game.Sees("Header/BuyHint"));
  EXPECT_FALSE(game.Sees("Footer/StoryHint") || game.Sees("Footer/AdvertReady"));
  EXPECT_EQ(game.TextOf("Footer/NextAdvert/Label"), "11 h 59 min");

  game.Tap("Footer/Menu");
  EXPECT_FALSE(game.Sees("Header/BuyHint") || game.Sees("Footer/NextAdvert"));
}

TEST_F(Bars, TheBuyGemsBalloonLeavesTheHomeShortcutsFree) {
  StartAtHome();
  QARVMainSystem::StoryGaugeSet(0);
  for (int view = 0; view < QARVMainSystem::FREE_WATCH_DAY_MAX; ++view) QARVMainSystem::UpdateWatchRecoveryTime_FREE();
  // The texts differ between languages and so may the balloon's size. The home screen is loaded
  // again after the language changes, so that it is built with the new texts.
  for (const int language : {Config::kJapanese, Config::kEnglish, Config::kGerman, Config::kFrench}) {
    Config::SetLanguageType(language);
    screens::Load("MyPage");
    game.Wait(2);
    const Rect balloon = view::VisibleRect(game.Find("Header/BuyHint"));
    // An empty rectangle overlaps nothing, so without this check a missing balloon would pass all
    // the comparisons below.
    ASSERT_FALSE(balloon.Empty());
    for (Object* control : view::Tappable()) {
      // The balloon is itself part of the header, so the header's own controls are left out of the
      // comparison.
      if (control->IsWithin(game.Find("Header"))) continue;
      // A label or picture can reach beyond the control that holds it, so the children are
      // measured along with the control.
      std::vector<Object*> parts = control->Descendants();
      parts.push_back(control);
      for (const Object* part : parts) {
        EXPECT_TRUE(balloon.Intersection(view::VisibleRect(*part)).Empty()) << part->Path() << " in " << language;
      }
    }
  }
}

TEST_F(Bars, TheEventButtonOffersTheJoinedEvent) {
  auto account = StartAtHome();
  // The failure is spent on the first request: after No closes the dialog, the second tap reaches
  // the event screen with no fault cleared in between.
  server.Inject("event/get", server::Fault::Answer(500));
  game.Tap("Footer/Event");
  game.Tap("Dialog/No");
  game.Tap("Footer/Event");
  game.UntilScreen("Event");
  game.Tap("Header/Back");

  // Once the account has joined an event, the same button opens a pop-up over the home screen, and
  // the active screen changes when Continue is tapped.
  account.AdvanceTo("lantern_ren_1");
  game.Tap("Footer/Event");
  EXPECT_EQ(screens::ActiveName(), "MyPage");
  game.Tap("EventPopUp/Continue");
  game.UntilScreen("EventRoute");
  EXPECT_FALSE(game.Sees("EventPopUp") || game.Sees("Header"));
}

// What the driver lists is what the player sees: the pop-ups over the home screen, with the screen covered below them.
TEST_F(Bars, ThePopUpsOverTheHomeScreenAreListedAndTappedByName) {
  auto account = StartAtHome();
  QARVMainSystem::isEndPOPShow = true;
  QARVMainSystem::isShowInsentiveAvailable = true;
  // The finished scenario is put in place by hand, so that loading the home screen shows the
  // notice first and the recovery pop-up after it is closed.
  QARVMainSystem::scenarioFinish.emplace().insentiveAvailableChecks = {"A"};
  RunCommand(game, "load MyPage");
  RunCommand(game, "until text The End");
  EXPECT_THAT(RunCommand(game, "look"), testing::HasSubstr("[x] Dialog/Notice/Dim/Panel/Buttons/Close  Close"));
  RunCommand(game, "tap Dialog/Notice/Dim/Panel/Buttons/Close");
  RunCommand(game, "until visible StressCheckRecovery/Dim/Panel/Buttons/Close");
  EXPECT_THAT(RunCommand(game, "look"), testing::HasSubstr("[x] MyPage/StressCheckRecovery/Dim/Panel/Buttons/Close"));
  RunCommand(game, "tap StressCheckRecovery/Dim/Panel/Buttons/Close");

  account.AdvanceTo("lantern_ren_1");
  RunCommand(game, "tap Footer/Event");
  const std::string look = RunCommand(game, "look");
  // The listing begins a line with [x] for what can be tapped, [ ] for a control that is covered
  // and blanks for plain text.
  EXPECT_THAT(look, testing::HasSubstr("   Footer/EventPopUp/Dim/Panel/Title  Your event"));
  EXPECT_THAT(look, testing::HasSubstr("[x] Footer/EventPopUp/Dim/Panel/Body/Continue  To the event"));
  EXPECT_THAT(look, testing::HasSubstr("[ ] MyPage/Page/ReadOn")) << "covered";
  std::map<std::string, std::string> dumped;
  const Json dump = Json::Parse(RunCommand(game, "dump")).value();
  for (const Json& object : dump["objects"].Items()) {
    // An object with a text is stored as that text and one without as its tappable value. The
    // button AllEvents therefore reads "true", while its child Label reads "All events".
    dumped[object["path"].AsText()] = object.Find("text") ? object["text"].AsText() : object["tappable"].Dump();
  }
  EXPECT_EQ(dumped["Footer/EventPopUp/Dim/Panel/Title"], "Your event");
  EXPECT_EQ(dumped["Footer/EventPopUp/Dim/Panel/Body/AllEvents"], "true");
  EXPECT_EQ(dumped["Footer/EventPopUp/Dim/Panel/Body/AllEvents/Label"], "All events");
  RunCommand(game, "tap text All events");
  game.UntilScreen("Event");
}

}  // namespace
}  // namespace orchard
