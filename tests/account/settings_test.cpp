/*
 * Changes settings through taps and pad buttons and checks what is heard, what is stored and what
 * comes back after discarding, a restart or a kill; the later tests follow the ways out of the
 * story and the title. The fixture's helpers build on one another: the settings open from the
 * story menu, and that opens from a story started by name. Values in use are static, so a test
 * calls Reload or launches again when it wants to know what was stored.
 */
#include "core/audio_settings.h"
#include "core/level_setting.h"
#include "core/play/play_controls.h"
#include "core/play/play_request.h"
#include "core/play/reader_settings.h"
#include "core/preference_keys.h"
#include "drive/reader.h"
#include "engine/base/clock.h"
#include "engine/scene/screens.h"
#include "support/game_test.h"

namespace orchard {
namespace {

class PadScreens : public GameTest {
 protected:
  // The wait after each press lets the screen take it in before the next one, so repeated presses
  // count separately.
  void Press(std::string_view button, int times = 1) {
    for (int press = 0; press < times; ++press) {
      game.Pad(button);
      game.Wait(20);
    }
  }
  // Waits for the dialog to be gone and then five frames more, so that the next press goes to the
  // screen below it.
  void Answer(const std::string& answer) {
    game.Tap("Dialog/" + answer);
    game.UntilGone("Dialog/" + answer);
    game.Wait(5);
  }
  void OpenTitle() {
    StartAtHome();
    game.Tap("Footer/Menu");
    game.Tap("Tiles/Title");
    game.UntilScreen("Title");
    game.Wait(5);
  }
  void OpenStoryMenu() {
    StartAtHome();
    PlayRequest::scenario = "ren_happy_en";
    PlayRequest::playByName = true;
    screens::Load("Main");
    ReadUntil(game, " ");
    game.Tap("Menu");
    game.Wait(20);
  }
  void OpenSettings() {
    OpenStoryMenu();
    Press("Circle");
    game.UntilScreen("Config_Main");
    game.Wait(5);
  }
};

TEST_F(PadScreens, OnlyAMovedSliderIsStored) {
  StartAtHome();
  game.Tap("Footer/Menu");
  game.Tap("Tabs/Settings");
  // A tap lands in the middle of the slider, which gives 0.5. As loudness that is 20 times the
  // logarithm of 0.5, about -6 decibels.
  game.Tap("Music/Slider");
  prefs::Reload();
  EXPECT_NEAR(prefs::GetFloat(keys::kBgmVolume), 0.5f, 0.01f);
  EXPECT_NEAR(*AudioSettings::Mixer.Decibels("BGMVolume"), -6, 0.2f);
  // Opening the page must not write the sliders that were left alone, so the effects volume has no
  // entry.
  EXPECT_FALSE(prefs::HasKey(keys::kSeVolume));
}

TEST_F(PadScreens, DiscardingRestoresEveryPageAndReturnsToTheStory) {
  OpenSettings();
  EXPECT_FALSE(game.Sees("Footer"));
  // From 0.8 in steps of 0.2 the value is down to 0 at the fourth press, and the fifth has to
  // leave it there.
  Press("Dleft", 5);
  EXPECT_EQ(ReaderSettings::messageSpeed, 0);
  Press("Right Shoulder");
  Press("Dright");
  EXPECT_FLOAT_EQ(levels::bgm.Get(), 1);
  game.Tap("StoryVoices/Off");
  game.Tap("SystemVoice/Less");
  EXPECT_EQ(AudioSettings::Mixer.Decibels("ETCVolume"), -80);
  // The voices form a ring: one step down from number 0 lands on the highest number.
  EXPECT_EQ(AudioSettings::sysvoiceCharaNo, AudioSettings::sysvoiceCharaMax);

  // Leaving with changes asks first. No keeps the changed values on the screen, and Yes puts back
  // those of both pages, including the ones already audible.
  Press("Cross");
  Answer("No");
  EXPECT_EQ(ReaderSettings::messageSpeed, 0);
  Press("Cross");
  Answer("Yes");
  game.UntilScreen("Main");
  EXPECT_FLOAT_EQ(ReaderSettings::messageSpeed, 0.8f);
  EXPECT_NEAR(levels::bgm.Get(), 0.8f, 0.001f);
  EXPECT_EQ(AudioSettings::Mixer.Decibels("ETCVolume"), 0);
  EXPECT_EQ(AudioSettings::sysvoiceCharaNo, 0);

  game.Wait(30);
  // Cross in the story must not find a menu or a settings screen still thinking it is open, and
  // the story has to read on to its end.
  Press("Cross");
  EXPECT_FALSE(FindObject("SystemMenuPanel") || PlayControls::config || game.Sees("Footer"));
  EXPECT_THAT(ReadScenario(game), testing::Not(testing::IsEmpty()));
}

TEST_F(PadScreens, ApplyingStoresTheValuesAndDefaultsRedrawTheBars) {
  OpenSettings();
  // The bar is measured at the default opacity, before the first change, so that it can be
  // compared after the defaults are restored.
  const float fullWidth = game.Find("WindowOpacity/Bar").size.x;
  game.Tap("WindowOpacity/Less");
  Press("Circle");
  Answer("Yes");
  EXPECT_FALSE(Config::changeParam);
  prefs::Reload();
  EXPECT_FLOAT_EQ(prefs::GetFloat(keys::kMessageTransparent), 0.8f);

  Press("Triangle");
  Answer("Yes");
  EXPECT_EQ(game.Find("WindowOpacity/Bar").size.x, fullWidth);
  // The defaults were drawn but not applied, so leaving with Yes returns to the 0.8 stored above
  // and not to 1.
  game.Tap("Config_Main/Back");
  Answer("Yes");
  game.UntilScreen("Main");
  EXPECT_FLOAT_EQ(ReaderSettings::messageTransparent, 0.8f);
}

// Each value that the story's settings screen changes, applied in one run, is what a fresh start on the device plays
// with; one that was changed and then discarded is not.
TEST_F(PadScreens, AppliedSettingsAreThoseOfTheNextStart) {
  PrepareReturningPlayer(server);
  const DriveResult run = Drive(home.Path(),
                                "home\nplay ren_happy_en\nuntil visible Menu\ntap Menu\nwait 20\npad Circle\n"
                                "until screen Config_Main\nwait 5\n"
                                "tap TextSpeed/Less\ntap AutoSpeed/Less\ntap AutoSpeed/Less\ntap SkipSpeed/Less\n"
                                "tap SkipUnread/On\ntap FaceWindow/Off\ntap Next\n"
                                "tap Music/More\ntap Effects/Less\ntap Voices/Less\ntap Voices/Less\n"
                                "tap StoryVoices/Off\ntap SystemVoice/More\ntap Apply\ntap Dialog/Yes\nwait 10\n"
                                "tap Effects/Less\ntap Back\ntap Dialog/Yes\nuntil screen Main\n");
  ASSERT_EQ(run.status, 0) << run.output;

  game.Launch();
  game.UntilScreen("Top");
  EXPECT_FLOAT_EQ(ReaderSettings::messageSpeed, 0.6f);
  // Two steps of 0.2 from 0.8 leave a small rounding error, hence a tolerance where the single
  // steps are compared directly.
  EXPECT_NEAR(ReaderSettings::autoSpeed, 0.4f, 1e-6f);
  EXPECT_FLOAT_EQ(ReaderSettings::skipSpeed, 0.8f);
  EXPECT_FLOAT_EQ(ReaderSettings::messageTransparent, 1);
  EXPECT_TRUE(ReaderSettings::forceskip);
  EXPECT_FALSE(ReaderSettings::faceON);
  EXPECT_NEAR(levels::bgm.Get(), 1, 1e-4f);
  // One step down from 0.8 was applied. The second, made after applying, was discarded and would
  // have given 0.4.
  EXPECT_NEAR(levels::se.Get(), 0.6f, 1e-4f);
  EXPECT_NEAR(levels::voice.Get(), 0.4f, 1e-4f);
  EXPECT_EQ(AudioSettings::Mixer.Decibels("ETCVolume"), -80);
  EXPECT_EQ(AudioSettings::sysvoiceCharaNo, 1);
}

// Applied settings are on the disk from the moment of the YES: a game killed two frames later, in the dialog's fade,
// starts again with them. The story's defaults are those of the menu's text opacity too.
TEST_F(PadScreens, AppliedSettingsOutlastAKillJustAfterTheYes) {
  PrepareReturningPlayer(server);
  const DriveResult run = Drive(home.Path(),
                                "home\ntap Footer/Menu\ntap Tabs/Settings\ntap TextOpacity/Slider\n"
                                "play ren_happy_en\nuntil visible Menu\ntap Menu\nwait 20\npad Circle\n"
                                "until screen Config_Main\nwait 5\npad Triangle\ntap Dialog/Yes\nwait 30\n"
                                "tap TextSpeed/Less\ntap Apply\ntap Dialog/Yes\nkill after 2\nwait 600\n");
  // The long wait at the end of the script keeps the run going until the kill arrives; a run that
  // ended normally would prove nothing.
  ASSERT_TRUE(run.WasKilled()) << run.output;

  game.Launch();
  game.UntilScreen("Top");
  EXPECT_FLOAT_EQ(ReaderSettings::messageSpeed, 0.6f);
  EXPECT_FLOAT_EQ(ReaderSettings::messageTextTransparent, 1);
  EXPECT_FLOAT_EQ(prefs::GetFloat(keys::kMessageTextTransparent), 1);
}

TEST_F(PadScreens, SettingsThatTheClockCheckTakesAwayLeaveNothingPending) {
  OpenSettings();
  Press("Dleft");
  game.Pause();
  // Moving the clock by an hour while the game is paused makes it show a message on its return and
  // go to the top screen, with the settings still open and changed.
  game.SetClock(clock::LocalNow() + TimeSpan::FromHours(1));
  game.Resume();
  game.Tap("Dialog/OK");
  game.UntilScreen("Top");
  EXPECT_FALSE(PlayControls::config || Config::changeParam);
  EXPECT_FLOAT_EQ(ReaderSettings::messageSpeed, 0.8f);
}

TEST_F(PadScreens, TheStoryIsLeftForTheTitlesListAndThenForHome) {
  OpenStoryMenu();
  // A return target is planted here so that the check further down can show that leaving for the
  // title clears it.
  PlayRequest::returnScene = "ScenarioAlbum";
  game.Tap("Save");
  Answer("No");
  game.Wait(40);
  game.Tap("ToTitle");
  Answer("No");
  game.Tap("ToTitle");
  Answer("Yes");
  game.UntilScreen("Title");
  EXPECT_EQ(PlayRequest::returnScene, "");
  game.Tap("Title2/Home");
  game.UntilScreen("MyPage");
}

TEST_F(PadScreens, AStillsReplayReturnsToItsGallery) {
  OpenStoryMenu();
  // The menu is closed before the flags change and opened again after, so that it is built for a
  // replay and offers EndReplay.
  game.Tap("Resume");
  game.UntilGone("SystemMenuPanel");
  game.Wait(30);
  PlayRequest::isNormalPlay = false;
  PlayRequest::isStillRePlay = true;
  game.Tap("Menu");
  game.Tap("EndReplay");
  Answer("Yes");
  game.UntilScreen("CGmode");
  EXPECT_FALSE(PlayRequest::isStillRePlay);
}

TEST_F(PadScreens, TheTitlesFocusWrapsShowsOnceAndIsKept) {
  OpenTitle();
  Press("Circle");
  ASSERT_EQ(screens::ActiveName(), "Title");
  // Two steps up from the first entry pass the top of the list and come round to the settings. The
  // focused entry shows its On picture and the others their Off picture.
  Press("Dup", 2);
  EXPECT_TRUE(game.Sees("Config_Main/On") && game.Sees("Top/Off") && game.Sees("CGmode/Off"));
  EXPECT_FALSE(game.Sees("Top/On") || game.Sees("CGmode/On"));
  Press("Circle");
  game.UntilScreen("Config_Main");
  Press("Cross");
  game.UntilScreen("Title");
  // The title is built again on the way back, and the focus must still be on the entry it was left
  // from.
  game.UntilVisible("Config_Main/On");
}

TEST_F(PadScreens, AnIdleTitleAndTheLogoBothLeadToTheMovieAndBack) {
  OpenTitle();
  // At 60 frames a second this is 29 seconds without input, and the title is still there. The
  // movie then starts by itself and returns to the title.
  game.Wait(29 * 60);
  EXPECT_EQ(screens::ActiveName(), "Title");
  game.UntilScreen("Movie");
  game.UntilScreen("Title");
  game.Tap("PushStart");
  game.Tap("Entries/Logo");
  game.UntilScreen("Movie");
  game.UntilScreen("Title");
}

}  // namespace
}  // namespace orchard
