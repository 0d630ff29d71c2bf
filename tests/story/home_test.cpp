/*
 * Checks what home shows on arrival, namely its queued pop-ups, the hearts notice and the speaking
 * characters, and how a thumbnail cell treats its picture. Tests of the screen write the shared
 * globals it reads, call Reopen() to load it again, then work its dialogs by path. The globals
 * must be set before Reopen(), because the fixture's constructor has already been through home
 * once.
 */
#include "assets/audio/audio_manager.h"
#include "common/look/thumnail_script.h"
#include "core/config.h"
#include "core/player_names.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "engine/scene/screens.h"
#include "engine/storage/preferences.h"
#include "platform/local/stand_ins.h"
#include "support/game_test.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

class Home : public GameTest {
 protected:
  Home() { StartAtHome(); }

  void Reopen() {
    screens::Load("MyPage");
    game.Wait(3);
  }
};

TEST_F(Home, QueuedPopUpsComeInOrderAndOnlyOnce) {
  scenarioFinish = {.tips = ScenarioFinish_Tips{.content = "Breathe out slowly."}};
  // "A" has a category name and "Z" has none, so the text expected below lists the first and drops
  // the second.
  scenarioFinish->insentiveAvailableChecks.assign({"A", "Z"});
  isEndPOPShow = isShowMentalTips = isShowInsentiveAvailable = isReviewDisplay = true;
  Reopen();
  for (const std::string& text : {TextOf(Etc().theStoryGreetedTheEnding), std::string("Breathe out slowly.")}) {
    game.UntilText(text);
    game.Tap("Dialog/Close");
  }
  game.UntilVisible("StressCheckRecovery");
  // Gives the review question time to come up too early; without the wait, the check that it is
  // held back would prove little.
  game.Wait(30);
  EXPECT_EQ(game.TextOf("StressCheckRecovery/Text"), "These stress checks will earn you hearts:\n\nCauses of stress");

  EXPECT_FALSE(game.SeesText("Are you enjoying"));
  game.Tap("StressCheckRecovery/Close");
  game.Tap("Dialog/Yes");
  game.UntilText("what you think of the game");
  game.Tap("Dialog/Yes");
  game.Until([] { return platform::Local().urls.opened.size() == 1; });
  EXPECT_EQ(prefs::GetInt(keys::kReviewDisplayed), 1);
  // The flags are cleared once their pop-ups are dealt with, so a later visit does not repeat
  // them.
  EXPECT_FALSE(isEndPOPShow || isShowMentalTips || isShowInsentiveAvailable || isReviewDisplay);
}

TEST_F(Home, TheHeartsPopUpNamesEachCategoryAndNoCode) {
  Config::SetLanguageType(Config::kJapanese);
  scenarioFinish.emplace();
  scenarioFinish->insentiveAvailableChecks.assign({"A", "all", "Z"});
  isShowInsentiveAvailable = true;
  Reopen();
  game.UntilVisible("StressCheckRecovery");
  EXPECT_EQ(game.TextOf("StressCheckRecovery/Text"),
            "次のストレスチェックを行うと、ハートを獲得することができます\n\nA：ストレス要因をチェック\n全てチェック");
}

TEST_F(Home, FlagsThatOutlivedTheirAnswerShowNothing) {
  // This answer holds neither a tip nor a category, so the two flags that rely on it are dropped
  // without a pop-up, while the review question still comes.
  scenarioFinish.emplace();
  isShowMentalTips = isShowInsentiveAvailable = isReviewDisplay = true;
  Reopen();
  game.Tap("Dialog/No");
  game.Until([] { return prefs::GetInt(keys::kReviewDisplayed) == 1; });
  EXPECT_FALSE(isShowMentalTips || isShowInsentiveAvailable);
  EXPECT_THAT(platform::Local().urls.opened, testing::IsEmpty());
}

TEST_F(Home, OnlyCharactersWithLinesSpeakAndTheyKnowThePlayersName) {
  PlayerNames::playername = "<b>Wren";
  PlayerNames::playerlastnames = "Ash";
  // The placeholders become the given, family and full name, and "<b>" stays plain text. Folder
  // and extension are dropped: "../x/theo_05.ogg" plays theo_05.
  homeVoiceGet->voices.assign({{.charaID = "chara_03",
                                .comment = "[主人公]/[主人公苗字]/[主人公氏名]",
                                .commentImage = "../home_theo.png",
                                .voiceFile = "../x/theo_05.ogg"},
                               {.charaID = "chara_06", .comment = "Listen.", .commentImage = "missing.png"}});
  Reopen();
  EXPECT_EQ(game.TextOf("Comment"), "<b>Wren/Ash/<b>Wren Ash");
  EXPECT_EQ(game.Find("Character").Get<Image>()->sprite->name, "home_theo");
  EXPECT_EQ(AudioManager::voicename, "theo_05");

  // With two speakers, stepping back from the first wraps round to the last, whose missing picture
  // switches the image off.
  game.Tap("Speech/Previous");
  EXPECT_EQ(game.TextOf("Speech/Ribbon"), "Idris");
  EXPECT_FALSE(game.Find("Character").Get<Image>()->IsEnabled());
  game.Tap("Speech/Next");
  EXPECT_EQ(game.TextOf("Speech/Ribbon"), "Theo");

  homeVoiceGet->voices.clear();
  game.Tap("Speech/Next");
  EXPECT_EQ(game.TextOf("Comment"), "");
}

TEST_F(Home, AThumbnailKeepsItsPictureWhenTheBannerIsUnknown) {
  ThumnailScript& cell = AddThumbnailCell(*screens::Active(), "Cell", at::Size(320, 200));
  // Kept for comparison: an unknown banner must leave this very sprite in place and the fit at
  // kCover.
  const SpritePtr blank = cell.thumnail->sprite;
  cell.SetThumnailImage("no_such_banner");
  EXPECT_EQ(cell.thumnail->sprite, blank);
  EXPECT_EQ(cell.thumnail->fit, Image::Fit::kCover);
  cell.SetThumnailImage("route_ren");
  EXPECT_EQ(cell.thumnail->sprite->name, "route_ren");
  EXPECT_EQ(cell.thumnail->fit, Image::Fit::kContain);
}

}  // namespace
}  // namespace orchard
