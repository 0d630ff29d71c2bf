// Japanese lines break between phrases: the texts that readers saw broken inside a word, in the labels that show them.
#include "core/settings.h"
#include "drive/tour.h"
#include "engine/base/unicode.h"
#include "engine/text/text.h"
#include "support/game_test.h"

namespace orchard {
namespace {

struct Seen {
  // A stop of the screen tour, and the controls tapped there.
  std::string_view stop;
  std::vector<std::string_view> taps;
  // The object that holds the label, and the label's name below it; of several, the one that holds the first word.
  std::string_view within;
  std::string_view label;
  // Each stands whole on one line.
  std::vector<std::string_view> words;
  // What closes what the taps opened.
  std::string_view close;
};

const Seen kSeen[] = {
    {"FAQ", {}, "Tips", "ren/Words", {"信頼度"}},
    {"FAQ", {"aboutTheStory"}, "HelpText", "Content/Text", {"チケット", "信頼度"}, "HelpText/Close"},
    {"FAQ", {"aboutReliability"}, "HelpText", "Content/Text", {"上がります。"}, "HelpText/Close"},
    {"FAQ", {"aboutMindHeartVoice"}, "HelpText", "Content/Text", {"解放した", "未解放"}, "HelpText/Close"},
    {"YesNoLarge stress-check consent", {}, "YesNoLarge", "Content/Text", {"運営者", "医師"}},
    {"Notice stress-check disclaimer", {}, "Notice", "Body/Text", {"医療機関", "ございません。"}},
    {"PrivacyPolicy", {}, "PrivacyPolicy", "Policy", {"誕生日", "引き継ぎ", "受け取る", "スタミナ", "アカウント"}},
    {"Notice prologue hint", {}, "Notice", "Body/Text", {"タップして", "ください。", "いつでも"}},
    {"MyPage", {}, "Speech", "Comment", {"置いといた"}},
    {"Gacha", {"Counter/Prizes"}, "PrizeList", "Prize/Description", {"ハート30個分。"}, "PrizeList/Close"},
};

const tour::Stop& StopNamed(std::string_view name) {
  for (const auto& stops : {tour::PopUps(), tour::Screens()}) {
    for (const tour::Stop& stop : stops) {
      if (stop.name == name) return stop;
    }
  }
  throw std::invalid_argument(std::string(name) + " is not on the tour");
}

// The label's text with a 「／」 where each line after the first begins.
std::string Broken(const Text& label) {
  const std::u32string characters = ToUtf32(label.text);
  std::u32string shown;
  const std::vector<int> starts = label.LineStarts();
  for (int i = 0; i < std::ssize(characters); ++i) {
    if (i > 0 && std::ranges::find(starts, i) != starts.end()) shown += U'／';
    shown += characters[i];
  }
  return ToUtf8(shown);
}

// Of the labels named `name` below `within`, the first that holds `word`.
const Text& LabelHolding(const Object& within, std::string_view name, std::string_view word) {
  for (const Object* object : within.Descendants()) {
    const Text* text = object->Get<Text>();
    if (text && object->Path().ends_with(name) && text->text.find(word) != std::string::npos) return *text;
  }
  throw std::invalid_argument(std::string(name) + " holding " + std::string(word) + " is not shown");
}

void ExpectWhole(const Text& label, std::string_view word) {
  const std::u32string characters = ToUtf32(label.text);
  const std::u32string wanted = ToUtf32(word);
  const std::vector<int> starts = label.LineStarts();
  size_t found = 0;
  for (size_t at = characters.find(wanted); at != characters.npos; at = characters.find(wanted, at + 1), ++found) {
    const int first = static_cast<int>(at);
    const int end = first + static_cast<int>(wanted.size());
    const auto inside = [&](int start) { return start > first && start < end; };
    EXPECT_TRUE(std::ranges::none_of(starts, inside)) << word << " is split: " << Broken(label);
  }
  EXPECT_GT(found, 0) << word << " is not in " << label.text;
}

class JapaneseLines : public GameTest {
 protected:
  JapaneseLines() { settings.firstLanguage = "ja"; }
};

TEST_F(JapaneseLines, BreakBetweenPhrasesWhereTheyAreShown) {
  tour::PreparePlayer(server);
  game.Launch();
  GoHome(game);
  for (const Seen& seen : kSeen) {
    const tour::Stop& stop = StopNamed(seen.stop);
    tour::BringUp(game, stop);
    for (std::string_view tap : seen.taps) game.Tap(tap);
    game.Wait(30);
    const Text& label = LabelHolding(game.Find(seen.within), seen.label, seen.words.front());
    EXPECT_FALSE(label.Overflows()) << Broken(label);
    for (std::string_view word : seen.words) ExpectWhole(label, word);
    if (!seen.close.empty()) game.Tap(seen.close);
    tour::Leave(game, stop);
  }
}

// Home writes the two words of a caption on two lines, as one word with no blank between them.
TEST_F(JapaneseLines, HomeCaptionsBreakBetweenTheirWords) {
  StartAtHome();
  for (const auto& [button, shown] :
       {std::pair{"StressCheckTop", "ストレス／チェック"}, {"OsusumeGame", "おすすめ／ゲーム"}}) {
    const Text& label = *game.Find(std::string("MyPage/Page/") + button + "/Caption/Label").Get<Text>();
    EXPECT_EQ(Broken(label), shown);
    EXPECT_FALSE(label.Overflows()) << button;
  }
}

}  // namespace
}  // namespace orchard
