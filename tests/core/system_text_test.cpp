/*
 * Checks the game's built-in texts: that every entry agrees across its languages, that the
 * language setting picks the right version, and that a label can be fitted to a long one. The
 * first test walks the whole table as JSON, so a new entry is covered without a change here. The
 * others read single entries or build a small one, and steer the choice through the shared
 * Config::languageType.
 */
#include "core/config.h"
#include "core/system_text_manager.h"
#include "engine/base/strings.h"
#include "engine/storage/record.h"
#include "engine/text/text.h"
#include "support/scene_test.h"

namespace orchard {
namespace {

using SystemTexts = SceneTest;

// A reading, [word'reading], is no placeholder: only Japanese texts have them.
std::vector<std::string> Placeholders(const std::string& text) {
  std::vector<std::string> names;
  // Text before the first bracket has no closing one and drops out: "a [num] b" splits into "a "
  // and "num] b", and only the second gives a name, "num".
  for (const std::string& piece : Split(text, '[')) {
    const std::string name = Split(piece, ']').front();
    if (Contains(piece, "]") && !Contains(name, "'")) names.push_back(name);
  }
  return names;
}

TEST_F(SystemTexts, EveryEntryIsWrittenAlikeInFourLanguages) {
  Text& label = screen.AddChild("Label").Add<Text>();
  const Json sections = ToJson(SystemTextManager::systemTextJson);
  for (const Json& section : sections.Items()) {
    for (const std::string& key : section.Keys()) {
      const Json& english = section[key]["en"];
      for (const Json& version : section[key].Items()) {
        label.text = version["text"].AsText();
        EXPECT_FALSE(label.text.empty() || label.LacksGlyph()) << key;
        // The lists are compared in order, so a translation must keep its placeholders in the
        // sequence of the English text.
        EXPECT_EQ(Placeholders(label.text), Placeholders(english["text"].AsText())) << key;
        EXPECT_EQ(version["title"].AsText().empty(), english["title"].AsText().empty()) << key;
      }
    }
  }
}

TEST_F(SystemTexts, FollowTheLanguageWithoutTabsAndFallBackToJapanese) {
  const SystemLanguage entry{{"E", "e\tn"}, {"F", "fr"}, {"D\t", "de"}, {"J", "ja"}};
  std::string seen;
  // Types 0, 1 and 2 give German, French and English; 3 and 4 both give Japanese, so "Jja" comes
  // twice.
  for (Config::languageType = 0; Config::languageType <= 4; ++Config::languageType)
    seen += TitleOf(entry) + TextOf(entry);
  EXPECT_EQ(seen, "DdeFfrEenJjaJja");
  // Two values for three placeholders: they are used up from left to right, and the third
  // placeholder stays.
  EXPECT_EQ(SystemTextManager::TextReplace("[num] [num] [num]", "[num]", {"1", "2"}), "1 2 [num]");
}

// The stress check's consent lets its answers reach the supervising company and specialists, and be passed on as
// statistics.
TEST_F(SystemTexts, ThePolicyNamesWhomTheStressCheckConsentLetsTheAnswersReach) {
  const SystemLanguage& policy = SystemTextManager::systemTextJson.help.privacyPolicy;
  const std::pair<const SystemText*, std::vector<std::string>> versions[]{
      {&policy.ja, {"監修会社", "医師・カウンセラー等の専門機関", "統計として利用・公開・提供"}},
      {&policy.en,
       {"company that supervises the check", "doctors and counsellors", "published and passed on as statistics"}},
      {&policy.de,
       {"Firma, die den Test betreut", "Ärztinnen, Ärzte und Beratende", "veröffentlicht und weitergegeben"}},
      {&policy.fr,
       {"société qui supervise le test", "médecins et conseillers", "publiés et transmis sous forme de statistiques"}},
  };
  for (const auto& [version, recipients] : versions) {
    for (const std::string& recipient : recipients) EXPECT_TRUE(Contains(version->text, recipient)) << recipient;
  }
}

TEST_F(SystemTexts, TheComponentFitsItsLabelToThePolicy) {
  Text& label = screen.AddChild("Policy").Add<Text>();
  // A height of 10 is too low for the policy, so the last check passes only if the component made
  // the text fit, and the width must still be 500.
  label.Owner().SetActualSize({500, 10});
  {
    const BuildScope scope;
    screen.Add<SystemTextManager>().targetText = label;
  }
  EXPECT_EQ(label.text, TextOf(SystemTextManager::systemTextJson.help.privacyPolicy));
  EXPECT_FLOAT_EQ(label.Owner().ActualSize().x, 500);
  EXPECT_FALSE(label.Overflows());
}

}  // namespace
}  // namespace orchard
