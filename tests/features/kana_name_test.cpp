/*
 * Checks the table of characters offered for a name and the screen on which a gamepad picks them.
 * Pressing Circle on a head opens its candidate lines, and a second Circle there takes a character
 * into NameInput::name. The name reaches PlayerNames once the dialog is confirmed.
 */
#include "core/player_names.h"
#include "engine/base/unicode.h"
#include "engine/input/input.h"
#include "features/features_test.h"
#include "features/kana_name/kana_table.h"
#include "features/kana_name/name_input.h"

namespace orchard {
namespace {

TEST(KanaTable, ListsKanaThenTheCharactersOfTheCodePage) {
  struct Case {
    char32_t head;
    std::string firstLine;
    size_t lines;
    // Empty where the characters fill their lines exactly: the 52 letters under 英 take four lines
    // of 13, and a fifth, empty line follows.
    std::string lastLine;
  };
  const Case cases[] = {
      {U'あ', "ぁあァア　　　　　　　　　", 5, "鞍杏"},
      {U'か', "かがカガヵ　　　　　　　　", 20, "願"},
      {U'を', "をヲ　　　　　　　　　　　", 2, ""},
      {U'英', "ＡＢＣＤＥＦＧＨＩＪＫＬＭ", 5, ""},
  };
  for (const Case& expected : cases) {
    const auto lines = CandidateLines(expected.head);
    ASSERT_EQ(lines.size(), expected.lines) << expected.firstLine;
    EXPECT_EQ(ToUtf8(lines.front()), expected.firstLine);
    EXPECT_EQ(ToUtf8(lines.back()), expected.lastLine);
  }
  EXPECT_THAT(CandidateLines(kKanaBlank), IsEmpty());
}

TEST(KanaTable, EachHeadListsTheCharactersOfItsReading) {
  // Each head, then the first and the last character of its range of the code page.
  constexpr std::u32string_view kRanges =
      U"あ亜杏 い以吋 う右雲 え荏塩 お於音 は巴蛮 ひ匪瓶 ふ不聞 へ丙鞭 ほ保盆 か下願 き企銀 く九郡 け卦限 こ乎魂 "
      U"ま摩蔓 み味眠 む務娘 め冥麺 も摸匁 さ些残 し仕靭 す笥寸 せ世糎 そ噌遜 や也鑓 ゆ愉夕 よ予淀 英Ａｚ "
      U"た他談 ち値陳 つ津鶴 て亭電 と兎鈍 ら羅覧 り利麟 る瑠類 れ令錬 ろ呂論 数０９ な奈汝 に二認 ぬ濡濡 "
      U"ね禰粘 の乃蚤 わ倭腕 記？◯";
  constexpr std::u32string_view kKeys = U"英数記";
  // An entry takes four places: the head, the first character, the last one and a space. The final
  // entry has no space, but at + 2 still lies inside the text.
  for (size_t at = 0; at < kRanges.size(); at += 4) {
    const char32_t head = kRanges[at];
    const std::string name = ToUtf8(std::u32string(1, head));
    const auto lines = CandidateLines(head);
    std::u32string range;
    // The first line of a kana head holds the kana themselves and their padding, so its range
    // starts on the second line; the heads in kKeys start with their range at once.
    for (size_t line = kKeys.find(head) == kKeys.npos ? 1 : 0; line < lines.size(); ++line) range += lines[line];
    ASSERT_FALSE(range.empty()) << name;
    EXPECT_EQ(range.front(), kRanges[at + 1]) << name;
    EXPECT_EQ(range.back(), kRanges[at + 2]) << name;
    // Neither padding nor the replacement character, which marks a code that could not be
    // converted, may stand within a range.
    EXPECT_EQ(range.find_first_of(U"\u3000\uFFFD"), range.npos) << name;
  }
}

class KanaName : public FeaturesTest {
 protected:
  KanaName() {
    StartAtHome();
    Go("Footer/Menu", "Menu");
    Go("Tiles/Title", "Title");
    game.Wait(120);
    game.Pad("Circle");
    Go("Entries/KanaName", "KanaName");
    game.Wait(20);
  }
  void Press(std::string_view button, int times = 1) {
    for (int i = 0; i < times; ++i) {
      // The frames between presses keep them apart, so that they count as single steps.
      game.Pad(button);
      game.Wait(12);
    }
  }
};

TEST_F(KanaName, ANameWithAKanjiByPadAlone) {
  Press("Circle");
  EXPECT_FALSE(game.Sees("Candidates")) << "the name is full";
  // The old name "Leaf" has four characters, and four presses empty it.
  Press("Cross", 4);
  Press("Circle");
  // The first line reads ぁあァア and then blanks, so four steps right end on a blank, and three back
  // from there on あ.
  Press("Dright", 4);
  Press("Circle");
  EXPECT_EQ(NameInput::name, "") << "a blank is no character";
  Press("Dleft", 3);
  Press("Circle");

  Press("Ddown");
  Press("Circle");
  // More presses than the 20 lines under か: the cursor stops on the last line, which holds 願
  // alone.
  Press("Ddown", 25);
  Press("Circle");
  EXPECT_EQ(NameInput::name, "あ願");
  EXPECT_EQ(game.TextOf("Slot1/Character"), "願");

  Press("Start");
  game.UntilText("Is your name “あ願”?");
  game.Tap("Dialog/Yes");
  game.Until([] { return PlayerNames::playername == "あ願"; });
  game.UntilScreen("RouteSelect");
}

TEST_F(KanaName, AHeldDirectionSpeedsUpAndKeepsOutOfTheEmptyCells) {
  const NameInputCursor& cursor = *FindComponent<NameInputCursor>();
  input::report::PadButton("Dright", true);
  game.Wait(20);
  // Two cells in the first 20 frames, then seven more in the next 20.
  EXPECT_EQ(cursor.GetPosX(), 2);
  game.Wait(20);
  EXPECT_EQ(cursor.GetPosX(), 9);
  input::report::PadButton("Dright", false);
  game.Wait(12);
  Press("Ddown", 2);
  Press("Dright");
  Press("Dup");
  EXPECT_EQ(KanaHeadAt(cursor.GetPosX(), cursor.GetPosY()), U'英');
}

TEST_F(KanaName, BackingOutReturnsToTheTitleWithTheOldName) {
  // Four presses erase the name, and the fifth, on an empty name, asks whether to leave.
  Press("Cross", 5);
  game.Tap("Dialog/No");
  game.Wait(30);
  // Triangle brings the old name back, so the Cross after it leaves "Lea".
  Press("Triangle");
  Press("Cross");
  EXPECT_EQ(NameInput::name, "Lea");
  game.Tap("TitleBar/Back");
  Go("Dialog/Yes", "Title");
  EXPECT_EQ(NameInput::name, "Leaf");
}

}  // namespace
}  // namespace orchard
