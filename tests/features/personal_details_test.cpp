/*
 * Takes the player's name and birthday through their forms, against a test server that can be told
 * to fail. The fixture reaches a form through the footer menu and sets field values directly, so a
 * test reads back what the field's own rules left. Results are checked on the screen, in the
 * account that the server holds and in static game state such as PlayerNames. Two further tests
 * follow the name into a running script and the birthday into the home screen's lines.
 */
#include "assets/audio/audio_manager.h"
#include "assets/flow/change_scene_async.h"
#include "common/openers/side_story.h"
#include "core/config.h"
#include "core/player_names.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "drive/reader.h"
#include "engine/base/clock.h"
#include "engine/scene/screens.h"
#include "engine/storage/preferences.h"
#include "engine/toolkit/drop_down.h"
#include "engine/toolkit/input_field.h"
#include "features/name_entry/name_input_input_field.h"
#include "platform/local/stand_ins.h"
#include "support/game_test.h"

namespace orchard {
namespace {

using server::Fault;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class PersonalDetails : public GameTest {
 protected:
  void OpenFromMenu(const std::string& screen) {
    game.Tap("Footer/Menu");
    game.Tap("Tabs/More");
    game.Tap("Rows/" + screen);
    game.UntilScreen(screen);
  }
  // Returns what the field kept, which can be shorter than the text put in. The wait between
  // setting and reading gives the field time to apply its limit.
  std::string Enter(std::string_view field, std::string text) {
    InputField& input = *game.Find(field).Get<InputField>();
    input.SetValue(std::move(text));
    game.Wait(2);
    return input.Value();
  }
  // Waits until the dialog is gone, so that a second save straight afterwards closes its own
  // dialog and not the one still leaving.
  void SaveName() {
    game.Tap("Enter");
    game.Tap("Dialog/Close");
    game.UntilGone("Dialog/Close");
  }
  DropDown& Choice(const std::string& part) { return *game.Find("Dropdown" + part).Get<DropDown>(); }
  // Waits first, so that the button's state reflects the input made just before the call.
  bool IsOffered(std::string_view button) {
    game.Wait();
    return game.Find(button).Get<Button>()->interactable;
  }
};

TEST_F(PersonalDetails, NamesAreCutByWholeCharactersAndCountOnlyOnceSaved) {
  const auto account = StartAtHome();
  prefs::SetInt(keys::kAttributionNameInput, 0);
  OpenFromMenu("ChangeName");
  EXPECT_EQ(Enter("LastName", "abcdefghijklm"), "abcdefghijkl");
  // The last character lies outside the Basic Multilingual Plane and takes two UTF-16 units.
  // Eleven letters and this one make 13 units against a limit of 12, so it must go as a whole;
  // half of it would be broken text.
  EXPECT_EQ(Enter("LastName", "abcdefghijk𠮷"), "abcdefghijk");
  Enter("FirstName", "");
  EXPECT_FALSE(IsOffered("Enter"));

  Enter("FirstName", "さくら");
  // The fault serves one request: this save fails and is given up with No, which must leave the
  // name in memory untouched. The saves after it succeed without any reset.
  server.Inject("user/name/save", Fault::Answer(500));
  game.Tap("Enter");
  game.Tap("Dialog/No");
  EXPECT_NE(PlayerNames::playername, "さくら");
  SaveName();
  SaveName();
  EXPECT_EQ(account.State().firstName, "さくら");
  EXPECT_EQ(server.Requests("user/name/save").back().Field("lang"), "ja");
  // Two saves went through, yet the attribution event may be sent just once. The preference set to
  // 0 at the start makes it due.
  EXPECT_THAT(platform::Local().attribution.events, SizeIs(1));
  EXPECT_EQ(screens::ActiveName(), "ChangeName");
}

TEST_F(PersonalDetails, TheNameFormAsksFirstForTheNameThatTheLanguageWritesFirst) {
  StartAtHome();
  for (const auto& [language, first] : {std::pair{Config::kJapanese, "LastName"},
                                        {Config::kEnglish, "FirstName"},
                                        {Config::kGerman, "FirstName"},
                                        {Config::kFrench, "FirstName"}}) {
    Config::SetLanguageType(language);
    OpenFromMenu("ChangeName");
    // The loop's strings are plain char pointers. Wrapping one side in std::string compares the
    // letters instead of the addresses.
    const std::string second = first == std::string("LastName") ? "FirstName" : "LastName";
    EXPECT_LT(game.Find(first).WorldRect().min.x, game.Find(second).WorldRect().min.x) << language;
    EXPECT_THAT(game.TextOf("Limit"), HasSubstr(std::to_string(NameInput_InputField::CHAR_LIMIT))) << language;
    game.Tap("Footer/Home");
    game.UntilScreen("MyPage");
  }
}

TEST_F(PersonalDetails, AScriptThatAsksForTheNameGoesOnWithIt) {
  StartAtHome([](server::AccountEditor& player) { player.FinishSideStory("trade_idris"); });
  SwitcherOf(*screens::Active()).Start(SideStoryScenarioStart(screens::Active(), "trade_idris", "MyPage"));
  ReadScenario(game);
  game.UntilScreen("ChangeName");
  // Opened from the menu, this form has a footer. Inside a script it must have none, and saving
  // leads back into the script, not to another screen.
  EXPECT_FALSE(game.Sees("Footer"));
  Enter("FirstName", "Wren");
  SaveName();
  EXPECT_THAT(ReadScenario(game), Contains(HasSubstr("Wren")));
  game.UntilScreen("MyPage");
}

TEST_F(PersonalDetails, ABirthdayFollowsTheCalendarAndFinishesNoScenario) {
  const auto account = StartAtHome();
  OpenFromMenu("BirthDayRegist");
  // The notice covers the page on which the birthday is entered.
  EXPECT_THAT(game.TextOf("Dialog/Body/Text"), testing::StartsWith("Enter your birthday on this page.\n"));
  game.Tap("Dialog/Close");
  EXPECT_EQ(Choice("Year").options.back(), std::to_string(clock::LocalNow().Year() - 1));
  EXPECT_THAT(Choice("Day").options, SizeIs(1));
  game.Tap("DropdownMonth");
  game.Tap("Option2");
  for (const auto& [year, lastDay] : {std::pair{1999, "28"}, {2000, "29"}}) {
    // 1999 becomes index 80 and 2000 index 81. The second pass starts with a day already chosen,
    // so a button that is off again shows that a new year clears the day.
    Choice("Year").SetIndex(year - 1919);
    EXPECT_FALSE(IsOffered("Decide"));
    // Index 31 lies past the end of either February and must land on its last day: 28 in 1999, 29
    // in 2000, which is a leap year because 400 divides it.
    Choice("Day").SetIndex(31);
    EXPECT_EQ(Choice("Day").Chosen(), lastDay);
  }

  server.Inject("user/birthday/save", Fault::Answer(500));
  game.Tap("Decide");
  game.Tap("Dialog/No");
  // Nothing is chosen anew after the failed save, so the form must have kept the date.
  game.Tap("Decide");
  game.UntilScreen("Story");
  EXPECT_EQ(account.State().birthday, "2000-02-29");
  EXPECT_THAT(server.Requests("user/scenario/finish"), IsEmpty());
  EXPECT_EQ(QARVMainSystem::storyGauge, 5);
  EXPECT_EQ(game.TextOf("Chapter/Title"), QARVMainSystem::scenarioStart->title);
}

// The notice promises the residents' wishes: on the day itself each of them says his, in the player's language.
TEST_F(PersonalDetails, OnTheRegisteredBirthdayTheResidentsWishThePlayerWell) {
  StartAtHome([](server::AccountEditor& player) {
    player.Edit([](server::Account& account) { account.birthday = "1995-03-07"; });
  });
  // Sets the clock before leaving for the menu and coming back, because the line is picked when
  // the home screen is entered. Month and day decide: the account says 1995, the clock 2031.
  const auto homeLine = [&](DateTime when) {
    game.SetClock(when);
    game.Tap("Footer/Menu");
    game.UntilScreen("Menu");
    game.Tap("Footer/Home");
    game.UntilScreen("MyPage");
    return game.TextOf("Comment");
  };
  EXPECT_THAT(homeLine({2031, 3, 6, 21}), Not(HasSubstr("birthday")));
  const std::pair<int, const char*> wishes[] = {{Config::kJapanese, "誕生日おめでとう"},
                                                {Config::kEnglish, "Happy birthday"},
                                                {Config::kGerman, "Alles Gute zum Geburtstag"},
                                                {Config::kFrench, "Joyeux anniversaire"}};
  for (const auto& [language, wish] : wishes) {
    Config::SetLanguageType(language);
    EXPECT_THAT(homeLine({2031, 3, 7, 9}), HasSubstr(wish)) << language;
    EXPECT_THAT(AudioManager::voicename, testing::EndsWith("_09"));
  }
  // French, the last language of the loop, is still set here, so the next line must be a French
  // wish too.
  game.Tap("Speech/Next");
  EXPECT_THAT(game.TextOf("Comment"), HasSubstr("Joyeux anniversaire"));
}

}  // namespace
}  // namespace orchard
