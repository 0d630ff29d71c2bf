/*
 * Holds the table of dialog meanings to account from both ends. The first test scans the program's
 * own sources for Japanese literals and demands a row for each in files that show dialogs; the
 * others look lines up through MeaningOf and through a real dialog. The scan works on plain text
 * with regular expressions, so it depends on how literals are written in the sources.
 */
#include "ui/dialog/meaning.h"

#include <regex>
#include <set>

#include "core/config.h"
#include "drive/view.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/record.h"
#include "engine/storage/resources.h"
#include "support/scene_test.h"
#include "ui/dialog/dialog_layout.h"

namespace orchard {
namespace {

using Row = std::map<std::string, std::string>;

// A row maps a language code to its text. A record without "lines" makes at throw, which fails the
// test.
std::vector<Row> TableRows() {
  using Table = std::map<std::string, std::vector<Row>>;
  return ReadRecord<Table>(resources::Text("Json/Meanings").value()).value().at("lines");
}

// In UTF-8, kana and kanji begin with these bytes.
bool IsJapanese(std::string_view text) { return text.find_first_of("\xE3\xE4\xE5\xE6\xE7\xE8\xE9") != text.npos; }

// The lines of a source file's Japanese literals, but for those of captions, which bring their own translations.
std::vector<std::string> FixedLinesIn(std::string source) {
  // Drops comments that hold a quote, since a stray one would shift the pairing of quotes below,
  // and braces that open with four texts, which are captions. Each text may itself be several
  // literals in a row.
  static const std::regex kNotFixed(R"(//[^\n"]*"[^\n]*|\{\s*("[^"]*"\s*)+(,\s*("[^"]*"\s*)+){3}\})");
  // Joins a literal broken over two source lines: a closing quote, a line break and an opening
  // quote vanish, so the halves are looked up as one text.
  static const std::regex kSeam(R"("\s*\n\s*")");
  source = std::regex_replace(std::regex_replace(source, kNotFixed, ""), kSeam, "");
  std::vector<std::string> lines;
  for (const std::string& code : SplitLines(source)) {
    const std::vector<std::string> pieces = Split(code, '"');
    // Cut at its quotes, f("a", "b") gives f( then a, a comma, b and the bracket, so the odd
    // pieces are the insides of literals.
    for (size_t i = 1; i < pieces.size(); i += 2) {
      // The separator is a backslash and an n, as a line break is spelt in source code.
      std::ranges::copy_if(Split(pieces[i], "\\n"), std::back_inserter(lines), IsJapanese);
    }
  }
  return lines;
}

using Meanings = SceneTest;

TEST_F(Meanings, EveryFixedTextOfAFileThatShowsDialogsHasOne) {
  // These stand beside dialogs, not in them.
  std::set<std::string> known{"[キャラ名]", "年", "月", "日", "個", "ダイヤ", "所持ダイヤ："};
  for (const Row& row : TableRows()) {
    // A placeholder stands where the code inserts a value, so a row "A{}B" has to cover the two
    // separate literals "A" and "B".
    for (const std::string& piece : Split(row.at("ja"), "{}")) known.insert(piece);
    for (const char* language : {"en", "de", "fr"}) {
      EXPECT_FALSE(row.at(language).empty() || IsJapanese(row.at(language))) << row.at("ja");
      // A translation must take the inserted value exactly when the Japanese does.
      EXPECT_EQ(Contains(row.at(language), "{}"), Contains(row.at("ja"), "{}")) << row.at("ja");
    }
  }
  size_t found = 0;
  for (const std::string& file : files::List(ORCHARD_SOURCES)) {
    const std::string source = files::Read(file).value();
    if (!Contains(source, "ShowDialog")) continue;
    for (const std::string& line : FixedLinesIn(source)) {
      EXPECT_TRUE(known.contains(line)) << file << ": add to content/resources/Json/Meanings.json: " << line;
      ++found;
    }
  }
  // Without this the test would pass if the scan found nothing at all.
  EXPECT_GT(found, 0u);
}

// The line with Ada also ends in the whole fixed part of the line with Ren, so it checks that the
// closer match wins. A mere beginning of a line and an English text both give an empty meaning.
TEST_F(Meanings, LinesAreExplainedOneByOneWithWhatWasInserted) {
  Config::languageType = Config::kEnglish;
  const std::pair<const char*, const char*> cases[] = {
      {"設定を変更します。\nよろしいですか？", "The settings will be changed.\nIs that all right?"},
      {"名前は『Ada』でよろしいですか？", "Is your name “Ada”?"},
      {"Renでよろしいですか？", "Follow the story of Ren?"},
      {"名前は『", ""},
      {"Send the letter?", ""}};
  for (const auto& [text, meaning] : cases) EXPECT_EQ(MeaningOf(text), meaning);
}

TEST_F(Meanings, TheDialogKeepsItsTextAndGrowsForTheMeaningExceptInJapanese) {
  const std::string text =
      "Renでよろしいですか？\n※すでに進行中のストーリーがある場合、ルートを変更しても信頼度・ポイントはリセットされませ"
      "ん";
  // One dialog serves both rounds, so it must also shrink back to Japanese after German.
  MyDialog& dialog = CreateDialog();
  for (const int language : {Config::kGerman, Config::kJapanese}) {
    Config::languageType = language;
    const Task task = dialog.Start(dialog.ShowDialogCLOSE(text, "ルート選択", MyDialog::POPSIZE::SS));
    game.UntilVisible("Dialog/Close");
    game.Wait(10);
    EXPECT_EQ(game.TextOf("NoticeSmall/Text"), text);
    // In German both the title's meaning and the inserted name must be seen; in Japanese it is
    // enough that they are not both there.
    EXPECT_EQ(game.SeesText("Routenwahl") && game.SeesText("Geschichte von Ren"), language == Config::kGerman);
    EXPECT_EQ(game.Sees("Meaning"), language == Config::kGerman);
    const Object& label = game.Find("NoticeSmall/Text");
    // The label must be at least as tall as its text needs, or the lower lines would be cut.
    EXPECT_GE(label.ActualSize().y, label.Get<Text>()->PreferredHeight());
    game.Tap("Dialog/Close");
    // The next round may start only when this one's task has ended, as it uses the same dialog.
    game.Until([&] { return task.Done(); });
  }
}

}  // namespace
}  // namespace orchard
