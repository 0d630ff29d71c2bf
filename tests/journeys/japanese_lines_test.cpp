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
  std::string_view label;
  // Each stands whole on one line.
  std::vector<std::string_view> words;
};

const Seen kSeen[] = {
    {"FAQ", {}, "Tips/ren/Words", {"信頼度"}},
    {"FAQ", {"aboutTheStory"}, "HelpText/Dim/Panel/Body/TextView/Viewport/Content/Text", {"チケット", "信頼度"}},
    {"FAQ", {"aboutReliability"}, "HelpText/Dim/Panel/Body/TextView/Viewport/Content/Text", {"上がります。"}},
    {"FAQ", {"aboutMindHeartVoice"}, "HelpText/Dim/Panel/Body/TextView/Viewport/Content/Text", {"解放した", "未解放"}},
    {"YesNoLarge stress-check consent",
     {},
     "YesNoLarge/Dim/Panel/Body/TextView/Viewport/Content/Text",
     {"運営者", "医師"}},
    {"Notice stress-check disclaimer", {}, "Notice/Dim/Panel/Body/Text", {"医療機関", "ございません。"}},
    {"PrivacyPolicy", {}, "Policy", {"誕生日", "引き継ぎ", "受け取る", "スタミナ", "アカウント"}},
    {"Notice prologue hint", {}, "Notice/Dim/Panel/Body/Text", {"タップして", "ください。", "いつでも"}},
    {"MyPage", {}, "Speech/Comment", {"置いといた"}},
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
    const Text& label = *game.Find(seen.label).Get<Text>();
    EXPECT_FALSE(label.Overflows()) << Broken(label);
    for (std::string_view word : seen.words) ExpectWhole(label, word);
    if (!seen.taps.empty()) game.Tap("HelpText/Close");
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
