/*
 * Types into a text field through reported keys, text and pointer moves, and compares the value it
 * holds with the text its label shows. The two differ on purpose for passwords, for compositions
 * and for text too long to fit. The fixture taps the field first, so tests start with editing
 * under way. Reported input takes effect in the frame stepped after it.
 */
#include "engine/toolkit/input_field.h"

#include "engine/input_scene.h"

namespace orchard {
namespace {

// The label is set before the tap that begins editing, and values handed over at the end of
// editing gather in ended.
class Editing : public InputScene {
 protected:
  Editing() {
    field.label = field.Owner().AddChild("Text").Add<Text>();
    field.onEndEdit.Connect([this](const std::string& value) { ended.push_back(value); });
    Tap(field.Owner());
  }
  // Destroying the field ends its editing, which must not reach a fixture that is half gone.
  ~Editing() override { field.onEndEdit.Clear(); }

  static void Type(std::string_view text) {
    input::report::TypedText(text);
    Step();
  }

  InputField& field = screen.AddChild("Field", at::Size(300, 120)).Add<InputField>();
  std::vector<std::string> ended;
};

TEST_F(Editing, CaretSelectionAndClipboardCountCharacters) {
  Type("林檎の花");
  Key("left");
  // The caret stands before the last of four characters, so this removes the third whole, not one
  // of its three bytes.
  Key("backspace");
  EXPECT_EQ(field.Value(), "林檎花");
  Keys({"left shift", "home"});
  Keys({"left ctrl", "x"});
  Key("end");
  Keys({"left ctrl", "v"});
  EXPECT_EQ(field.Value(), "花林檎");
  // The field spans -150 to 150, so the drag starts just inside its left edge and runs past the
  // text. That selects everything, and the typed x replaces it.
  Pull({-149, 0}, {140, 0});
  Release();
  Type("x");
  Key("return");
  EXPECT_THAT(ended, testing::ElementsAre("x"));
  EXPECT_FALSE(InputField::AnyEditing());
}

TEST_F(Editing, KeysRepeatAndAreNoPadButtons) {
  Type("abcdefgh");
  input::report::Key("b", true);
  input::report::Key("backspace", true);
  // Ten frames delete one character, as the repeat has not begun; fifty more delete the other
  // seven.
  Step(10);
  EXPECT_FALSE(input::Button("Cross") || input::Key("b"));
  EXPECT_EQ(field.Value(), "abcdefg");
  Step(50);
  EXPECT_EQ(field.Value(), "");
  // Hiding the field ends its editing, after which the same key counts as a pad button again.
  field.Owner().SetActive(false);
  Step();
  input::report::Key("b", true);
  Step();
  EXPECT_TRUE(input::ButtonDown("Cross"));
  input::report::Key("b", false);
}

TEST_F(Editing, PastedTextIsFilteredAndLimited) {
  using enum InputField::Content;
  // Columns are content, limit, pasted text, value and label. A single line drops the line break
  // and replaces the invalid byte. The limit counts characters, not bytes. An integer keeps a
  // minus only in front, so "-1a-2.5" becomes "-125".
  const std::tuple<InputField::Content, int, const char*, const char*, const char*> cases[] = {
      {kAny, 0, "a\r\nb\xff", "ab�", "ab�"},
      {kAny, 3, "クイルムーア", "クイル", "クイル"},
      {kInteger, 0, "-1a-2.5", "-125", "-125"},
      {kPassword, 0, "pear", "pear", "****"},
  };
  for (const auto& [content, limit, pasted, value, shown] : cases) {
    field.content = content;
    field.characterLimit = limit;
    input::SetClipboard(pasted);
    Keys({"left ctrl", "a"});
    Keys({"left ctrl", "v"});
    EXPECT_EQ(field.Value(), value);
    EXPECT_EQ(field.label->text, shown);
  }
  // The last case left the field as a password, and copying from it puts nothing on the clipboard.
  input::SetClipboard("");
  Keys({"left ctrl", "a"});
  Keys({"left ctrl", "c"});
  EXPECT_EQ(input::Clipboard(), "");
}

TEST_F(Editing, ACompositionShowsButCountsOnlyOnceCommitted) {
  input::report::Composition("てがみ");
  // While a composition is open, Return belongs to it and does not end the editing.
  Key("return");
  EXPECT_EQ(field.label->text, "てがみ");
  EXPECT_EQ(field.Value(), "");
  Type("手紙");
  EXPECT_EQ(field.label->text, "手紙");
  EXPECT_TRUE(field.IsEditing());
}

TEST_F(Editing, TheLabelShowsThePartAroundTheCaret) {
  Type("Start of a line that is far too long for the field to its end");
  EXPECT_THAT(field.label->text, testing::EndsWith("its end"));
  EXPECT_LE(field.label->PreferredWidth(), 301);

  field.multiLine = true;
  field.SetValue("1\n2\n3\n4\n5");
  // Return adds a sixth, empty line here, and three lines fit.
  Key("return");
  EXPECT_EQ(field.label->text, "4\n5\n");
  // Four steps up lead from the sixth line to the second, whose start is offset 2. The view
  // scrolls only far enough to show it.
  for (int i = 0; i < 4; ++i) Key("up");
  EXPECT_EQ(field.label->text, "2\n3\n4");
  EXPECT_EQ(field.Caret(), 2);
}

// The lines in sight break as those of the whole text, even where the last in sight would be a word alone: the keys
// that go by lines land where the eye expects, and a word does not hop between lines as the next one is typed.
TEST_F(Editing, TheLinesInSightBreakAsTheWholeText) {
  field.multiLine = true;
  Text& label = *field.label;
  label.text = "aaaaaaa bbbbbbb cc";
  // One unit wider than the measured text and two and a half lines high, so two whole lines are in
  // sight.
  field.Owner().size = {label.PreferredWidth() + 1, 2.5f * label.LineHeight()};
  Step();
  field.SetValue("aaaaaaa bbbbbbb cc dd aaaaaaabbbbbbbcc");
  // Offset 21 is just after "dd", on the line that starts at 19; the long word after it goes to a
  // third line, out of sight.
  field.SetCaret(21);
  field.RefreshLabel();
  EXPECT_EQ(label.text, "aaaaaaa bbbbbbb cc dd ");
  EXPECT_THAT(label.LineStarts(), testing::ElementsAre(0, 19));
  Key("home");
  EXPECT_EQ(field.Caret(), 19);

  field.SetValue("");
  Type("aaaaaaa bbbbbbb cc dd");
  EXPECT_THAT(label.LineStarts(), testing::ElementsAre(0, 19));
}

}  // namespace
}  // namespace orchard
