/*
 * Checks how marked words are taken out of a text and where their readings are placed. Show puts a
 * marked line on the screen and lets one frame pass; the tests then look at the plain text, the
 * ranges found and the reading objects. Positions depend on a font size of 40 and a width of 600.
 */
#include "support/scene_test.h"
#include "ui/ruby/ruby_text.h"

namespace orchard {
namespace {

class Ruby : public SceneTest {
 protected:
  ruby_text& Show(std::string marked) {
    auto& text = screen.AddChild("Line", at::Size(600, 1200)).Add<Text>();
    text.text = std::move(marked);
    text.fontSize = 40;
    text.markup = true;
    ruby_text& ruby = AddRuby(text);
    game.Wait();
    return ruby;
  }
};

TEST_F(Ruby, OnlyWellFormedMarkupIsTakenOut) {
  struct Case {
    const char* marked;
    const char* plain;
    std::vector<int> ranges;
  };
  // Ranges hold the first and last character of a word, both included, counted in the plain text.
  // 手紙 is 0 to 1 and 書, after を, is 3 to 3. Colour tags are not counted, so 花 is 0. Brackets
  // without a reading, without a word or without an end stay as they are.
  for (const Case& c : {Case{"[手紙'てがみ]を[書'か]く", "手紙を書く", {0, 1, 3, 3}},
                        {"It's [a] [Ren'レン]", "It's [a] Ren", {9, 11}},
                        {"<color=red>[花'はな]</color>", "<color=red>花</color>", {0, 0}},
                        {"] ['x] [a'b", "] ['x] [a'b", {}}}) {
    const ruby_text& ruby = Show(c.marked);
    std::vector<int> ranges;
    for (const ruby_data& word : ruby.ruby_d) ranges.insert(ranges.end(), {word.num1, word.num2});
    EXPECT_EQ(ruby.Owner().Get<Text>()->text, c.plain);
    EXPECT_EQ(ranges, c.ranges) << c.marked;
  }
}

TEST_F(Ruby, AnyNumberOfReadingsStandAboveTheirWordsUntilHidden) {
  std::string marked;
  for (int i = 0; i < 90; ++i) marked += "[果樹園'かじゅえん]です";
  ruby_text& ruby = Show(marked);
  ASSERT_EQ(ruby.ruby_txt.size(), 90);
  // A handle, so that the last line can tell that the reading was destroyed and not just hidden.
  const Handle<Object> last = ruby.ruby_txt.back();
  // Each repeat leaves five characters, so the last word starts at 445 and its middle one is 446.
  // The caret stands at that character's left edge, and 20 is half its width.
  const Vec2 wordMiddle = ruby.Owner().Get<Text>()->CaretRect(89 * 5 + 1).Centre() + Vec2{20, 0};
  EXPECT_NEAR((last->LocalPosition() - wordMiddle - Vec2{0, 32}).Length(), 0, 2);
  EXPECT_TRUE(last->IsActive());
  ruby.Owner().SetActive(false);
  EXPECT_FALSE(last);
}

TEST_F(Ruby, AReadingKeepsClearOfTheLineAbove) {
  // Fifteen characters of 40 fill the width of 600, which pushes 花, at index 15, onto the second
  // line.
  const ruby_text& ruby = Show("あいうえおかきくけこさしすせそ[花'はな]");
  const float size = ruby.Owner().Get<Text>()->fontSize;
  const Vec2 above = ruby.mojipos.at(0);
  const Vec2 flower = ruby.mojipos.at(15);
  ASSERT_LT(flower.y, above.y - size);
  // The reading is half as large as its word.
  const float reading = ruby.ruby_txt.at(0)->LocalPosition().y;
  // A reading 20 high reaches size / 4 = 10 either way from its centre, and the line above ends
  // size / 2 = 20 below its own.
  EXPECT_GT(reading - size / 4, flower.y);
  EXPECT_LT(reading + size / 4, above.y - size / 2) << "the reading touches the line above";
}

}  // namespace
}  // namespace orchard
