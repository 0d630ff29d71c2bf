/*
 * Feeds short literals to the parsing functions of the script language and compares what comes
 * back, without loading a screen. Most cases stand alone. The exceptions write to state that
 * outlives a call: the player names are static members, and the macro fixture switches the content
 * and data folders, so it also has to put them back.
 */
#include <gmock/gmock.h>

#include "core/play/bit_flags.h"
#include "core/player_names.h"
#include "engine/base/frame_time.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "scenario/choices/choice_set.h"
#include "scenario/script/macros.h"
#include "scenario/script/script.h"
#include "stage/script/tag_line.h"
#include "support/scratch_folder.h"

namespace orchard {
namespace {

TEST(ScriptLanguage, ReadsAttributeValues) {
  // Quotes hold a value together only under kMayHoldBlanks; with kAtBlank even "a b" in quotes
  // ends at the blank. Without quotes, kMayHoldBlanks runs on to the next equals sign and so takes
  // in the following name, giving "a b target". A @=@ in the text becomes a quotation mark, and a
  // word without an equals sign is its own value.
  const struct {
    const char* text;
    ValueEnd end;
    const char* value;
  } cases[] = {{" file=door time=3]", ValueEnd::kAtBlank, "door"},
               {" file=door]", ValueEnd::kAtBlank, "door"},
               {" text=\"a b\"]", ValueEnd::kAtBlank, "a"},
               {" text=\"a b\" target=*x]", ValueEnd::kMayHoldBlanks, "a b"},
               {" text=a b target=*x]", ValueEnd::kMayHoldBlanks, "a b target"},
               {" text=\"@=@hi@=@\"", ValueEnd::kAtBlank, "\"hi\""},
               {" stop]", ValueEnd::kAtBlank, "stop"}};
  for (const auto& [text, end, value] : cases) EXPECT_EQ(GetNameEqual(text, end), value) << text;
  // The name matches as a prefix, so " time" already fits " times=2", and the first match wins
  // over the exact one.
  EXPECT_EQ(NumberAttribute("[x times=2 time=5]", " time"), 2);
}

TEST(ScriptLanguage, AChoiceTextMayLookLikeAttributes) {
  const Choice choice = Choice::Read("[seladd text=\"no target=*trap trustno=4\" target=*yes trustadd=]");
  EXPECT_EQ(choice.text, "no target=*trap trustno=4");
  EXPECT_EQ(choice.target, "*yes");
  EXPECT_FALSE(choice.trustno);
}

TEST(BitFlags, OnlyOneToEightHaveAFlag) {
  // Number n gives bit n - 1: 5 gives 1 << 4 = 16. Numbers outside the range give 0.
  for (const auto& [number, flag] : {std::pair{-1, 0}, {0, 0}, {1, 1}, {5, 16}, {8, 128}, {9, 0}}) {
    EXPECT_EQ(BitFLAGForNum(number), flag) << number;
  }
}

TEST(ScriptLanguage, OnlyAnEmptyLineEndsATextBlock) {
  const Script script("s", "\xEF\xBB\xBFone\r\n; aside\r\n \r\n[bg]\r\n\r\n[主人公] two\n\n[bg]\n");
  EXPECT_EQ(script.BlockText(0), "one\n \n[bg]");
  EXPECT_EQ(script[5].kind, LineKind::kText);
  EXPECT_EQ(script[5].blocksBefore, 1);
  EXPECT_EQ(script[7].kind, LineKind::kTags);
}

TEST(ScriptLanguage, NamesAreInsertedLiterally) {
  PlayerNames::playername = "[主人公苗字]";
  PlayerNames::playerlastnames = "Finch";
  EXPECT_EQ(WithPlayerNames("[主人公]/[主人公氏名]"), "[主人公苗字]/[主人公苗字] Finch");
  // The slash in a speaker's brackets sets off the name to show, but one that comes from the
  // player's name must not split it.
  PlayerNames::playername = "A/B";
  EXPECT_EQ(ReadSpeakerLine("【player】").shownName, "A/B Finch");
  EXPECT_EQ(ReadSpeakerLine("【Ren/???】 aside").shownName, "???");
}

TEST(ScriptLanguage, TheFirstDefinitionOfAMacroWins) {
  // The commented definition is ignored and the indented one counts. Indentation is cut from the
  // body, its empty line is kept, and a macro without an end runs to the end of the file.
  const char* file =
      "; [macro name=a]\n  [macro name=a]\n  one\n\n[endmacro]\n[macro name=a]\ntwo\n[endmacro]\n"
      "[macro name= b x]\nopen";
  EXPECT_EQ(ParseMacro("a", file), "one\n\n");
  EXPECT_EQ(ParseMacro("b", file), "open\n");
  EXPECT_EQ(ParseMacro("c", file), "");
}

// Folders of the test's own, the data folder without a table of macros.
class MacroFolders : public testing::Test {
 protected:
  // The members are initialised before this body runs, so dataBefore already holds the old folder
  // when the new one is set.
  MacroFolders() { folders::SetData(data.Path()); }
  ~MacroFolders() override {
    folders::SetContent(contentBefore);
    folders::SetData(dataBefore);
  }

  const std::string contentBefore = folders::Content();
  const std::string dataBefore = folders::Data();
  const ScratchFolder data;
};

TEST_F(MacroFolders, TheBuiltInMacrosAreThoseOfTheContentFolder) {
  const ScratchFolder first, second;
  // Both folders define the same macro, so the second round fails if the definitions of the first
  // are still in use.
  for (const auto& [folder, body] : {std::pair{&first, "one"}, {&second, "two"}}) {
    folders::SetContent(folder->Path());
    files::Write(folders::Resources() + "/macro.txt", "[macro name=m]\n" + std::string(body) + "\n[endmacro]\n");
    frame::Advance(frame::kFixedStep);
    EXPECT_EQ(ParseMacro("m"), std::string(body) + "\n");
  }
}

}  // namespace
}  // namespace orchard
