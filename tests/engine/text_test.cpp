#include "engine/text/text.h"

#include "engine/base/log.h"
#include "engine/base/unicode.h"
#include "engine/graphics/decoding.h"
#include "engine/picture_scene.h"
#include "engine/text/break_marks.h"
#include "engine/text/phrase_model.h"
#include "engine/text/shaping.h"

namespace orchard {
namespace {

using testing::ElementsAre;

class Labels : public PictureScene {
 protected:
  Text& AddLabel(std::string text, float width, float height = 400) {
    auto& label = root.AddChild("Label", at::Size(width, height)).Add<Text>();
    label.text = std::move(text);
    label.fontSize = 20;
    return label;
  }

  // A text laid out at a width, and where its lines should begin.
  struct Breaks {
    std::string text;
    float width;
    std::vector<int> starts;
  };
  void ExpectBreaks(std::initializer_list<Breaks> cases) {
    for (const auto& [text, width, starts] : cases) {
      const Text& label = AddLabel(text, width);
      EXPECT_EQ(label.LineStarts(), starts) << text;
      EXPECT_FALSE(label.Overflows()) << text;
    }
  }

  static int PixelsOf(Color color) {
    const Bitmap picture = display::Capture();
    int count = 0;
    for (int i = 0; i < picture.width * picture.height; ++i) {
      count += picture.At(i % picture.width, i / picture.width) == color;
    }
    return count;
  }
};

TEST_F(Labels, LinesBreakWhereTheLanguageAllows) {
  ExpectBreaks({{"one two three", 100, {0, 8}},
                {"a\r\nb\n", 100, {0, 3, 5}},
                {"mmmmmmmmmmmm", 100, {0, 5, 10}},
                {"", 100, {0}}});
}

// Japanese breaks between the phrases that the model finds, not inside a compound verb, and a phrase wider than a whole
// line breaks between its characters from where it begins, where no small kana, long vowel mark or closing bracket
// begins a line. The breaker's data and the model are found, since nothing is said.
TEST_F(Labels, JapaneseBreaksBetweenPhrases) {
  std::vector<std::string> said;
  log::SetListener([&](log::Level, std::string_view line) { said.emplace_back(line); });
  ExpectBreaks({
      {"ミニゲームで一緒に出かけると、信頼度が上がるよ。", 300, {0, 15}},
      {"お客様の判断で必要に応じて専門の医療機関を受診ください。", 300, {0, 13}},
      {"りんご、窓のところに置いといた。", 200, {0, 10}},
      {"森の奥で静かに暮らしています。", 240, {0, 7}},
      {"進行状況・ダイヤ・ハート・アルバムが引き継がれます。", 400, {0, 18}},
      {"ご希望の場合は、お問い合わせページからご連絡ください。", 430, {0, 19}},
      {"それは、すっごくおいしいおかしだったんだよ。", 300, {0, 12}},
      {"同じ足音が四度通り過ぎた。", 200, {0, 5}},
      {"焦げて焼き上がった。", 140, {0, 3}},
      {"少し近すぎるね", 100, {0, 2}},
      {"短い話を重ねて", 60, {0, 2, 4}},
      {"ストレスチェック", 100, {0, 4}},
      {"チェックチェック", 70, {0, 3, 4, 7}},
      {"「かぎ」かっこ", 80, {0, 4}},
      {"これは国際連合安全保障理事会常任理事国の話です。", 200, {0, 10, 20}},
      {"国際連合安全保障理事会常任理事国", 200, {0, 10}},
  });
  log::SetListener({});
  EXPECT_THAT(said, testing::IsEmpty());
}

// A place ends a phrase where the weights of what the model sees there sum to more than half of all its weights.
// Between 「分」 and 「記」 of 「最大３回分記録」 the model sees 「３」 three characters back (-303), 「分」 just
// before (1190) and 「さ」 two after (944), which outweigh half its total of 3224 by 219; each text here has a place as
// near the line.
TEST(PhraseModel, EndsWhereTheWeightsOutweighHalfTheirTotal) {
  const auto phrases = [](std::u32string_view text) {
    const std::vector<bool> ends = typography::PhraseEnds(text);
    std::u32string marked;
    for (size_t i = 0; i < text.size(); ++i) marked += std::u32string(1, text[i]) + (ends[i] ? U"|" : U"");
    return ToUtf8(marked);
  };
  EXPECT_EQ(phrases(U"最大３回分記録されます。"), "最大３回分|記録されます。|");
  EXPECT_EQ(phrases(U"聴くことができます"), "聴く|ことができます|");
  EXPECT_EQ(phrases(U"今朝は読点をひとつ足した。午後に消す予定だ。"),
            "今朝は|読点を|ひとつ|足した。|午後に|消す予定だ。|");
  // A character that the model has no weight for, and a text too short for most of what it sees.
  EXPECT_EQ(phrases(U"😀あ"), "😀あ|");
  EXPECT_EQ(phrases(U"あ"), "あ|");
  EXPECT_THAT(typography::PhraseEnds(U""), testing::IsEmpty());
}

// A line rather ends a phrase early than open on one that depends on the phrase before, where it stays a third full;
// a comma, full stop or closing quote stands past the end of a line of prose, also before a line break, rather than
// push its phrase down.
TEST_F(Labels, JapaneseLinesChooseAmongThePhrases) {
  ExpectBreaks({
      {"キャラクターからのお祝いボイスを聴くことができます。", 360, {0, 16}},
      {"当ストレスチェックは診断ではございません。", 300, {0, 10}},
      {"つらいと早めに言えば、ふたりとも困らずにすみます。", 220, {0, 11, 16}},
      {"ふたりとも困らずにすみます。", 200, {0, 5}},
      {"ふたりとも迷わずにすぐ返事を書いた。", 200, {0, 9}},
      {"チケットが足りないときは、ダイヤで回復できます。", 200, {0, 5, 13, 17}},
      {"未解放の項目をタップすると条件を確認できます。\nまだ", 440, {0, 24}},
      {"ここでは短い「テクニック」", 240, {0}},
      {"ここでは短い「テクニック」を学べます。", 240, {0, 6}},
  });
}

// A name is held as a Latin word is, even where its line then stays short, and a number stays with its counter; a
// comma may stand past the end of a line of prose rather than push the phrase before it along.
TEST_F(Labels, WordsThatLinesOfProseKeepWhole) {
  // A text shaped before its name was known breaks anew once it is.
  const char* house = "Im Haus Quillmoor wartet man";
  EXPECT_THAT(AddLabel(house, 150).LineStarts(), ElementsAre(0, 8, 18));
  typography::KeepWhole("クイルムーア館");
  typography::KeepWhole("Haus Quillmoor");
  ExpectBreaks({
      {"ようこそ、私たちのクイルムーア館へ", 320, {0, 9}},
      {"レンが袖でみがいた一個。ハート30個分。", 300, {0, 12}},
      {"手紙を書いたら、ダイヤ30個でお返しの手紙", 260, {0, 8}},
      {"ストーリーページから次の話を始めます。", 300, {0, 14}},
      {house, 150, {0, 3, 18}},
  });
}

// A paragraph does not end on a line of one word, or of fewer than four Japanese characters, while the line above can
// spare a word or a phrase and stays the longer.
TEST_F(Labels, TheLastLineOfAParagraphIsNeverALoneWord) {
  const float width = AddLabel("one two three four", 400).PreferredWidth() + 1;
  ExpectBreaks({
      {"one two three four five", width, {0, 14}},
      {"one two three four five\nsix", width, {0, 14, 24}},
      {"one two three four fivefivefive", width, {0, 19}},
      {"one two three four\nfive", width, {0, 19}},
      {"信頼度は残ります。", 160, {0, 4}},
      {"物語を最初から読み直しても、信頼度は残ります。", 300, {0, 14}},
      // A line that ends inside a phrase wider than the line spares a character.
      {"お客様各位、本日臨時休業致します。", 160, {0, 8, 13}},
  });
}

TEST_F(Labels, PreferredSizeHoldsTheText) {
  Text& label = AddLabel("Briefe aus dem Obstgarten", 100);
  EXPECT_FLOAT_EQ(label.PreferredHeight(), label.LineHeight() * label.LineStarts().size());
  label.Owner().size = {label.PreferredWidth(), label.LineHeight()};
  EXPECT_THAT(label.LineStarts(), ElementsAre(0));
  EXPECT_FALSE(label.Overflows());
  label.Owner().size.x -= 2;
  EXPECT_TRUE(label.Overflows());
}

TEST_F(Labels, ShrinkingPrefersWholeWords) {
  Text& label = AddLabel("Geschenkpapier", 130);
  EXPECT_EQ(label.LineStarts().size(), 2);
  label.minFontSize = 12;
  EXPECT_EQ(label.LineStarts().size(), 1);
  // A word that no size lets fit a line is broken at the largest size that holds it, katakana as Latin.
  for (const char* word : {"Geschenkpapierrolle", "プレゼントボックス"}) {
    Text& plate = AddLabel(word, 90, 60);
    plate.minFontSize = 12;
    EXPECT_EQ(plate.LineStarts().size(), 2) << word;
    EXPECT_GT(plate.CaretRect(0).Size().y, plate.LineHeight() * plate.minFontSize / plate.fontSize + 1) << word;
  }
}

TEST_F(Labels, QuotesAreNarrowInLatinTextOnly) {
  EXPECT_LT(AddLabel("“I’m”", 400).PreferredWidth(), AddLabel("Im", 400).PreferredWidth() + 1.5f * 20);
  EXPECT_FLOAT_EQ(AddLabel("あ……", 400).PreferredWidth(), 3 * 20);
}

TEST_F(Labels, CaretsAndPointsAgree) {
  Text& label = AddLabel("Dear Ren,\nありがとうございます", 120);
  label.align = Align::kCentre;
  for (int i = 0; i <= CharacterCount(label.text); ++i) EXPECT_EQ(label.IndexAt(label.CaretRect(i).Centre()), i);
  EXPECT_EQ(label.IndexAt({999, 999}), 9);
}

TEST_F(Labels, MarkupColoursCharactersAndLeavesOtherTagsAlone) {
  Text& label = AddLabel("a<color=#FF0000>b<color=blue>c</color>d</color><i>", 400);
  EXPECT_EQ(label.CurrentMesh().size(), label.text.size() * 6);
  label.markup = true;
  const Mesh mesh = label.CurrentMesh();
  ASSERT_EQ(mesh.size(), 7 * 6);
  EXPECT_THAT((std::array{mesh[0].color, mesh[6].color, mesh[12].color, mesh[18].color, mesh[24].color}),
              ElementsAre(kWhite, kRed, kBlue, kRed, kWhite));
  label.visibleCharacters = 2;
  EXPECT_EQ(label.CurrentMesh().size(), 2 * 6);
}

TEST_F(Labels, GlyphsAreEquallyCrispAtAnyPositionAndLieOnTheirOutline) {
  display::SetWindowSize({543, 965});
  Text& label = AddLabel("手紙 Letter", 400);
  label.fontSize = 48;
  const int solid = PixelsOf(kWhite);
  EXPECT_GT(solid, 300);
  label.Owner().position = {0.6f, 0.7f};
  label.outlineWidth = 3;
  label.outlineColor = kRed;
  EXPECT_EQ(PixelsOf(kWhite), solid);
  EXPECT_GT(PixelsOf(kRed), solid);
}

TEST_F(Labels, NewGlyphsHoldTheFrameUntilAWorkerHasDrawnThem) {
  ASSERT_TRUE(display::Present());
  const int before = PixelsOf(kWhite);
  Text& label = AddLabel("Held letters", 400);
  label.fontSize = 31;
  {
    const decoding::HoldBack hold;
    EXPECT_FALSE(display::Present());
  }
  decoding::AwaitAll();
  EXPECT_TRUE(display::Present());
  const int drawn = PixelsOf(kWhite);
  EXPECT_GT(drawn, before + 100);

  // What must have the picture now draws them itself.
  label.fontSize = 33;
  const decoding::HoldBack hold;
  EXPECT_GT(PixelsOf(kWhite), drawn);
}

TEST_F(Labels, MoreGlyphsThanAPageHoldsLeaveOtherLabelsIntact) {
  AddLabel("手紙", 400);
  const Bitmap before = display::Capture();
  Text& crowd = AddLabel("", 700);
  crowd.fontSize = 100;
  for (char32_t character = U'一'; character < U'一' + 200; ++character) crowd.text += ToUtf8(character);
  const Mesh mesh = crowd.CurrentMesh();
  EXPECT_GT(mesh[mesh.size() - 4].position.x, mesh.back().position.x);
  crowd.Owner().SetActive(false);
  display::SetWindowSize({720, 1282});
  display::Present();
  display::SetWindowSize({720, 1280});
  EXPECT_TRUE(display::Capture().rgba == before.rgba);
}

TEST_F(Labels, LabelsShareShapingOnlyForTheSameFontAndOutliveItsCache) {
  const auto same = [](const Mesh& a, const Mesh& b) {
    return std::ranges::equal(a, b, [](const Vertex& x, const Vertex& y) {
      return x.position == y.position && x.uv == y.uv && x.color == y.color;
    });
  };
  Text& kept = AddLabel("Letters 手紙", 400);
  const Mesh shown = kept.CurrentMesh();
  Text& bold = AddLabel(kept.text, 400);
  bold.font = Font::kSansBold;
  EXPECT_FALSE(same(bold.CurrentMesh(), shown));
  // Far more text than the shared shapings keep.
  for (int i = 0; i < 400; ++i) {
    AddLabel(std::string(40, static_cast<char>('a' + i % 26)) + std::to_string(i), 400).PreferredWidth();
  }
  EXPECT_TRUE(same(kept.CurrentMesh(), shown));
  EXPECT_TRUE(same(AddLabel(kept.text, 400).CurrentMesh(), shown));
}

TEST_F(Labels, BadTextIsReportedOnce) {
  int lines = 0;
  log::SetListener([&](log::Level, std::string_view) { ++lines; });
  for (const char* text : {"a\xFF", "b\xFF", "a\U0001F600", "b\U0001F600"}) AddLabel(text, 100).CurrentMesh();
  log::SetListener({});
  EXPECT_EQ(lines, 3);  // the bytes, the replacement character and the emoji
  EXPECT_TRUE(AddLabel("\U0001F600", 100).LacksGlyph());
  EXPECT_FALSE(AddLabel("Œuvre « süß » „ja“\u202F!\t♪\n", 100).LacksGlyph());
}

TEST(Icons, AreFoundByName) {
  EXPECT_EQ(IconText("favorite"), "\uE87D");
  EXPECT_EQ(IconText("no_such_picture"), "");
  EXPECT_EQ(IconText(""), "");
}

}  // namespace
}  // namespace orchard
