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
      game.Pad(button);
      game.Wait(12);
    }
  }
};

TEST_F(KanaName, ANameWithAKanjiByPadAlone) {
  Press("Circle");
  EXPECT_FALSE(game.Sees("Candidates")) << "the name is full";
  Press("Cross", 4);
  Press("Circle");
  Press("Dright", 4);
  Press("Circle");
  EXPECT_EQ(NameInput::name, "") << "a blank is no character";
  Press("Dleft", 3);
  Press("Circle");

  Press("Ddown");
  Press("Circle");
  Press("Ddown", 25);
  Press("Circle");
  EXPECT_EQ(NameInput::name, "あ願");
  EXPECT_EQ(game.TextOf("Slot1/Character"), "願");

  Press("Start");
  game.UntilText("名前は『あ願』でよろしいですか？");
  game.Tap("Dialog/Yes");
  game.Until([] { return PlayerNames::playername == "あ願"; });
  game.UntilScreen("RouteSelect");
}

TEST_F(KanaName, AHeldDirectionSpeedsUpAndKeepsOutOfTheEmptyCells) {
  const NameInputCursor& cursor = *FindComponent<NameInputCursor>();
  input::report::PadButton("Dright", true);
  game.Wait(20);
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
  Press("Cross", 5);
  game.Tap("Dialog/No");
  game.Wait(30);
  Press("Triangle");
  Press("Cross");
  EXPECT_EQ(NameInput::name, "こもれ");
  game.Tap("TitleBar/Back");
  Go("Dialog/Yes", "Title");
  EXPECT_EQ(NameInput::name, "こもれび");
}

}  // namespace
}  // namespace orchard
