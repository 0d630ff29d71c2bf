/*
 * Pins down the edge cases of the text helpers: splitting, trimming, numbers, file names, Unicode,
 * code page 932 and a small cache of strings.
 */
#include "engine/base/strings.h"

#include <gmock/gmock.h>

#include "engine/base/kept_strings.h"
#include "engine/base/unicode.h"

namespace orchard {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitKeepsEmptyPiecesAndLinesEndInAnyWay) {
  EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
  // An empty separator splits nothing.
  EXPECT_THAT(Split("ab", ""), ElementsAre("ab"));
  // "\r\n" is one line end, and a line end at the very end adds no empty line.
  EXPECT_THAT(SplitLines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
}

TEST(Strings, TrimsAndReplaces) {
  EXPECT_EQ(Trim("\u3000 a b\t\r\n"), "a b");
  // What was put in is not searched again, or this would not end.
  EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
  EXPECT_EQ(ReplaceFirst("[n][n]", "[n]", "1"), "1[n]");
}

TEST(Strings, ANumberMustBeWholeAndFit) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseFloat("-0.5"), -0.5f);
  // The last one is one more than the largest int.
  for (const char* bad : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Strings, TakesFileNamesApart) {
  EXPECT_EQ(FileName("a\\b/ren.happy.png"), "ren.happy.png");
  // Only the last dot begins the extension, and below a dot in a folder's name does not count.
  EXPECT_EQ(FileStem("a/ren.happy.png"), "ren.happy");
  EXPECT_EQ(FileExtension("a.b/ren"), "");
}

TEST(Unicode, RepairsBrokenTextAndCounts) {
  // The byte order mark goes, and the two bytes of an unfinished character become one replacement
  // mark.
  EXPECT_EQ(SanitizeUtf8("\xEF\xBB\xBFx\xFFy\xE3\x81"), "x\uFFFDy\uFFFD");
  EXPECT_EQ(ToUtf8(U'\xD800'), "\uFFFD");
  EXPECT_EQ(CharacterCount("aあ🍎"), 3);
  // The apple is one character but two UTF-16 units.
  EXPECT_EQ(Utf16Length("aあ🍎"), 4);
  // A count beyond the end takes what is there.
  EXPECT_EQ(Characters("aあ🍎", 1, 9), "あ🍎");
}

TEST(Unicode, ConvertsCodePage932) {
  EXPECT_EQ(ToCodePage932("aあｱ🍎"), "a\x82\xA0\xB1?");
  // The last byte opens a pair that is not completed.
  EXPECT_EQ(FromCodePage932("a\x82\xA0\xB1\x82"), "aあｱ\uFFFD");
}

TEST(KeptStrings, WorkEachOutOnceAndForgetAllPastTheirBound) {
  KeptStrings kept(2);
  int made = 0;
  const auto make = [&made] { return std::to_string(++made); };
  EXPECT_EQ(kept.Get("a", make), "1");
  EXPECT_EQ(kept.Get("b", make), "2");
  EXPECT_EQ(kept.Get("a", make), "1");
  EXPECT_EQ(kept.Get("c", make), "3");
  EXPECT_EQ(kept.Get("c", make), "3");
  // The bound is two, so "c" emptied the cache before it was kept, and "a" is made again.
  EXPECT_EQ(kept.Get("a", make), "4");
}

}  // namespace
}  // namespace orchard
