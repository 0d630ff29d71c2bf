/*
 * Opens the help and FAQ entries as a player would, and checks their texts, links and tips. The
 * entries are read in four languages through one shared routine, which goes through a list of
 * topics by their keys.
 */
#include <set>

#include "core/settings.h"
#include "core/system_text_manager.h"
#include "engine/text/shaping.h"
#include "features/features_test.h"
#include "features/help/faq_script.h"
#include "features/help/help_manager.h"
#include "features/help/tips_script.h"
#include "platform/local/stand_ins.h"

namespace orchard {
namespace {

class Help : public FeaturesTest {
 protected:
  void Open(const std::string& screen) {
    Go("Footer/Menu", "Menu");
    Go("Tiles/" + screen, screen);
  }
  void ReadAll(const std::vector<HelpTopic>& topics) {
    // A set keeps equal texts once, so two topics with the same words leave it smaller than the
    // list. The empty text is erased before counting, which makes a topic without words fail too.
    std::set<std::string> texts;
    for (const HelpTopic& topic : topics) {
      EXPECT_NE(IconText(topic.icon), "") << topic.icon;
      game.Tap("Topics/" + topic.key);
      EXPECT_EQ(game.TextOf("HelpText/Title"), TitleOf(topic.entry));
      EXPECT_THAT(view::TextFaults(), IsEmpty()) << topic.key;
      texts.insert(game.TextOf("HelpText/Text"));
      game.Tap("HelpText/Close");
    }
    texts.erase("");
    EXPECT_EQ(texts.size(), topics.size());
  }
};

TEST_F(Help, EveryEntryOpensInEveryLanguage) {
  StartAtHome();
  for (const int language : {Config::kJapanese, Config::kEnglish, Config::kGerman, Config::kFrench}) {
    // Set before the screens are opened, so that they are built in the new language.
    Config::SetLanguageType(language);
    Open("Help");
    ReadAll(FindComponent<HelpManager>()->Topics());
    Open("FAQ");
    ReadAll(FAQScript::Topics());
  }
}

TEST_F(Help, TheContactEntryLeadsToTheMailAndThePage) {
  StartAtHome();
  // The tab is expected to vanish from the shown text while the space after it stays.
  SystemTextManager::systemTextJson.help.inquire.en.text = "Write\t to us";
  Open("Help");
  game.Tap("Topics/inquire");
  EXPECT_EQ(game.TextOf("HelpText/Text"), "Write to us");
  for (const char* button : {"HelpText/Contact", "HelpText/ContactPage"}) {
    game.Tap(button);
    // Both buttons ask first, and the address opens after the consent.
    game.Tap("SystemSheet/Accept");
  }
  EXPECT_THAT(platform::Local().urls.opened,
              ElementsAre(testing::StartsWith("mailto:"), testing::EndsWith("/inquiry/")));
}

TEST_F(Help, TipsWrapAroundAndNeverRepeat) {
  StartAtHome();
  Open("FAQ");
  game.Tap("Tips/Previous");
  // Going back from the first tip shows the last one, and Next returns from there to the first.
  EXPECT_TRUE(game.Sees("Tips/idris") && !game.Sees("Tips/ren"));
  game.Tap("Tips/Next");
  EXPECT_TRUE(game.Sees("Tips/ren") && !game.Sees("Tips/idris"));
  TipsScript& tips = *FindComponent<TipsScript>();
  // The draw is random, so a single one could differ from the last by chance.
  for (int draw = 0; draw < 50; ++draw) {
    const int before = tips.prevNo;
    tips.RandomShow();
    ASSERT_NE(tips.prevNo, before);
  }
}

}  // namespace
}  // namespace orchard
