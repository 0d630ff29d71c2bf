// Japanese lines break between phrases: the texts that readers saw broken inside a word or phrase, in the labels that
// show them, read line by line as the driver's dump gives them.
#include "core/settings.h"
#include "drive/tour.h"
#include "drive/view.h"
#include "engine/storage/json.h"
#include "engine/text/text.h"
#include "support/game_test.h"

namespace orchard {
namespace {

struct Seen {
  // A stop of the screen tour, and the controls tapped there.
  std::string_view stop;
  std::vector<std::string_view> taps;
  // The object that holds the label, and the label's name below it; of several, the one that holds the first line.
  std::string_view within;
  std::string_view label;
  // Lines that follow one another as the label lays them out.
  std::vector<std::string_view> lines;
  // What closes what the taps opened.
  std::string_view close;
};

const Seen kSeen[] = {
    {"FAQ", {}, "Tips", "ren/Words", {"ミニゲームで一緒に出かけると、", "信頼度が上がるよ。"}},
    {"FAQ", {}, "Tips", "Words", {"端末を替える前に、", "引き継ぎコードを作って", "おきましょう。"}},
    {"FAQ",
     {"aboutHeart"},
     "HelpText",
     "Content/Text",
     {"交換所ではサイドストーリーと、", "「テクニック」では短いレッスンと交換できます。", "",
      "ハートは購入できません。ログインボーナス、", "エンディング、ガチャ、ストレスチェックで", "手に入ります。"},
     "HelpText/Close"},
    // The full stop hangs past the end of the line rather than push the last phrase down.
    {"FAQ",
     {"aboutMindHeartVoice"},
     "HelpText",
     "Content/Text",
     {"解放したボイスはボイスアルバムで聞けます。", "未解放の項目をタップすると条件を確認できます。", ""},
     "HelpText/Close"},
    {"FAQ",
     {"aboutStressCheck"},
     "HelpText",
     "Content/Text",
     {"メモを残せます。各チェックの初回と、本編の", "エンディングを迎えた後にはハートがもらえます。", ""},
     "HelpText/Close"},
    {"FAQ",
     {"aboutTheStory"},
     "HelpText",
     "Content/Text",
     {"ストーリーページから次の話を始めます。", "チケット・好感度・信頼度が足りないときは、",
      "必要なものが表示されます。"},
     "HelpText/Close"},
    {"FAQ",
     {"aboutReliability"},
     "HelpText",
     "Content/Text",
     {"ミニゲームを遊ぶと、いま読んでいる住人の", "信頼度が上がります。ダイヤ1個でも", "100上がります。"},
     "HelpText/Close"},
    {"Notice no stress-check results",
     {},
     "Notice",
     "Body/Text",
     {"ストレスチェックの結果は、最大３回分", "記録されます。"}},
    // No line opens on a particle, nor on a word that depends on the phrase before (「こと」, 「限り」).
    {"YesNoLarge stress-check consent",
     {},
     "YesNoLarge",
     "Content/Text",
     {"プライバシーポリシー（メニューから", "閲覧できます）に従って取り扱い、ユーザーはこれに",
      "同意します。運営者はポリシーを変更でき、"}},
    {"Notice stress-check disclaimer",
     {},
     "Notice",
     "Body/Text",
     {"・当アプリのストレスチェックを", "実施したことで、法令で定められている",
      "ストレスチェックを行ったことにはなりません。", "・当ストレスチェックは診断ではございません。"}},
    {"PrivacyPolicy",
     {},
     "PrivacyPolicy",
     "Policy",
     {"計測サービスには、初回の名前入力・導入部の", "完了・購入を通知します。ご自身で投稿しない限り、",
      "SNSへの投稿は行いません。"}},
    {"Notice prologue hint",
     {},
     "Notice",
     "Body/Text",
     {"後で読みたい場合は「SKIP」ボタンを", "タップしてください。", "プロローグは「ストーリーアルバム」から、",
      "いつでも読み返すことができます。"}},
    {"Dialog/Close birthday notice",
     {},
     "Dialog",
     "Text",
     {"登録した誕生日にアプリを起動すると、", "キャラクターからのお祝いボイスを", "聴くことができます。"}},
    {"MyPage", {}, "Speech", "Comment", {"よう。りんご、窓のところに", "置いといた。……それだけ。"}},
    {"MyPage", {"Speech/Next"}, "Speech", "Comment", {"今朝は読点をひとつ足した。午後に", "消す予定だ。"}},
    {"Gacha",
     {"Counter/Prizes"},
     "PrizeList",
     "Prize/Description",
     {"レンが袖でみがいた一個。", "ハート30個分。"},
     "PrizeList/Close"},
    // The server draws the quizzes in the same order each time.
    {"MiniGameMain", {}, "Card", "Question", {"霜で花がだめになり、レンは", "黙りこんでいる。どうする？"}},
    {"MiniGameMain",
     {},
     "Card",
     "Question",
     {"レンが若木の接ぎ木をしていて、枝を", "支えてほしいと言う。腕が疲れてきた。"}},
    {"MiniGameResult", {}, "Tip", "Words", {"つらいと早めに言えば、", "ふたりとも", "困らずにすみます。"}},
    {"Event",
     {},
     "Details",
     "Description",
     {"年に一度、言えなかった言葉を灯籠に書いて湖に", "流す夜。あなたは誰と岸辺に立ちますか？"}},
    {"DateTransfer", {}, "Notice", "Notes", {"「引き継ぎ」でコードとパスワードを", "入力してください。"}},
};

// Pop-ups that the tour passes on its way elsewhere.
const tour::Stop kOwnStops[] = {
    {.name = "Dialog/Close birthday notice",
     .road = "tap Footer/Menu; tap Tabs/More; tap Rows/BirthDayRegist;",
     .wayOut = "Dialog/Close"},
};

const tour::Stop& StopNamed(std::string_view name) {
  for (const auto& stops : {tour::PopUps(), tour::Screens(), std::span<const tour::Stop>(kOwnStops)}) {
    for (const tour::Stop& stop : stops) {
      if (stop.name == name) return stop;
    }
  }
  throw std::invalid_argument(std::string(name) + " is not on the tour");
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "／") + line;
  return joined;
}

// Of the labels named `name` below `within`, the first that holds `words`.
const Text& LabelHolding(const Object& within, std::string_view name, std::string_view words) {
  for (const Object* object : within.Descendants()) {
    const Text* text = object->Get<Text>();
    if (text && object->Path().ends_with(name) && text->text.find(words) != std::string::npos) return *text;
  }
  throw std::invalid_argument(std::string(name) + " holding " + std::string(words) + " is not shown");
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
    const Text& label = LabelHolding(game.Find(seen.within), seen.label, seen.lines.front());
    const std::vector<std::string> lines = label.Lines();
    const auto first = std::ranges::find(lines, seen.lines.front());
    const bool follow = std::distance(first, lines.end()) >= std::ssize(seen.lines) &&
                        std::ranges::equal(seen.lines, std::ranges::subrange(first, first + std::ssize(seen.lines)));
    EXPECT_TRUE(follow) << seen.stop << ": " << Joined(lines);
    EXPECT_FALSE(label.Overflows()) << Joined(lines);
    if (!seen.close.empty()) game.Tap(seen.close);
    tour::Leave(game, stop);
  }
}

// The driver's dump gives a label's lines as it lays them out, one string a line.
TEST_F(JapaneseLines, TheDumpGivesEachLabelItsLines) {
  StartAtHome();
  const std::optional<Json> dump = Json::Parse(view::Dump());
  ASSERT_TRUE(dump);
  std::vector<std::string> lines;
  for (const Json& entry : (*dump)["objects"].Items()) {
    if (!entry["path"].AsText().ends_with("Speech/Comment")) continue;
    for (const Json& line : entry["lines"].Items()) lines.push_back(line.AsText());
  }
  EXPECT_THAT(lines, testing::ElementsAre("よう。りんご、窓のところに", "置いといた。……それだけ。"));
}

// Home shrinks a caption too wide for its pill rather than break it inside the word.
TEST_F(JapaneseLines, HomeCaptionsStayWhole) {
  StartAtHome();
  for (const char* button : {"StressCheckTop", "OsusumeGame"}) {
    const Text& label = *game.Find(std::string("MyPage/Page/") + button + "/Caption/Label").Get<Text>();
    EXPECT_THAT(label.Lines(), testing::ElementsAre(label.text));
    EXPECT_FALSE(label.Overflows()) << button;
  }
}

}  // namespace
}  // namespace orchard
