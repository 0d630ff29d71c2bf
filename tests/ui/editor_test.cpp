#include "engine/input/input.h"
#include "support/scene_test.h"
#include "ui/kit/fields.h"

namespace orchard {
namespace {

using testing::ElementsAre;

class Editor : public SceneTest {
 protected:
  // Sixty lines of five characters, the line feed included.
  void Fill() {
    std::string text;
    for (int line = 0; line < 60; ++line) text += "行" + std::to_string(100 + line) + "\n";
    editor.SetValue(text);
    game.Wait(5);
  }
  int CaretAfterWheel(float turn) {
    input::report::Wheel(turn);
    game.Wait();
    return editor.Caret();
  }

  InputFieldCustom& editor = kit::Editor(screen, "Script", "", at::Top(0, 400));
  ScrollBar& bar = *editor.Owner().GetBelow<ScrollBar>();
};

TEST_F(Editor, TheLineIndexIsRebuiltOnceTheTextHasSettled) {
  editor.SetScrollBarValue(0.5f);
  game.Tap("Script");
  for (const auto typed : {"a", "\r\n", "林", "檎", "\r\n", "x"}) {
    input::report::TypedText(typed);
    game.Wait();
  }
  game.Wait();
  EXPECT_TRUE(editor.ScrollList().empty());
  game.Wait();
  EXPECT_THAT(editor.ScrollList(), ElementsAre(0, 2, 5, 6));
  EXPECT_EQ(editor.Value(), "a\n林檎\nx") << "no line break is added that was not typed";
}

TEST_F(Editor, ARebuildCutShortByHidingRunsWhenItShowsAgain) {
  editor.SetValue("a");
  editor.Owner().SetActive(false);
  game.Wait(5);
  editor.Owner().SetActive(true);
  game.Wait(5);
  EXPECT_THAT(editor.ScrollList(), ElementsAre(0, 1));
  EXPECT_EQ(editor.Value(), "a");
}

TEST_F(Editor, TheWheelStepsByLinesAndTheBarFollows) {
  Fill();
  EXPECT_EQ(CaretAfterWheel(-1), 0);
  game.Tap("Script");
  editor.SetCaret(152);
  EXPECT_EQ(CaretAfterWheel(1), 150);
  EXPECT_EQ(CaretAfterWheel(1), 145);
  EXPECT_EQ(CaretAfterWheel(-1), 150);
  EXPECT_NEAR(bar.Value(), 0.45, 0.05);
  EXPECT_TRUE(editor.IsEditing());
}

TEST_F(Editor, TheBarMovesTheCaretAndAClickResumesThere) {
  Fill();
  game.Drag({706, 30}, {706, 600});
  EXPECT_EQ(editor.Caret(), 300);
  EXPECT_THAT(editor.label->text, testing::HasSubstr("159"));
  EXPECT_FALSE(editor.IsEditing());
  game.TapAt({100, 40});
  game.Type("end");
  EXPECT_THAT(editor.Value(), testing::HasSubstr("159\nend"));
}

}  // namespace
}  // namespace orchard
