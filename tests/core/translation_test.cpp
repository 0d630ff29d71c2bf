/*
 * Tests how Japanese text, names, dates and times left are shown in the four languages, and that
 * the translation table keeps up with the source code. One test reads the program's own source
 * files, pulls out their Japanese literals and demands a translation for each. The others feed
 * samples through the lookup and formatting functions and, at the end, through a real dialog. They
 * all choose the language by setting the shared Config::languageType before the call, so that
 * assignment has to come first.
 */
#include "core/translation.h"
#include "core/written_forms.h"

#include <regex>
#include <set>

#include "core/config.h"
#include "core/system_text_manager.h"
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

std::vector<Row> TableRows() {
  using Table = std::map<std::string, std::vector<Row>>;
  // A table without "lines" throws here instead of passing as one without rows.
  return ReadRecord<Table>(resources::Text("Json/Translations").value()).value().at("lines");
}

// In UTF-8, kana and kanji begin with these bytes.
bool IsJapanese(std::string_view text) { return text.find_first_of("\xE3\xE4\xE5\xE6\xE7\xE8\xE9") != text.npos; }

// The lines of a source file's Japanese literals, but for those of captions, which bring their own translations.
std::vector<std::string> FixedLinesIn(std::string source) {
  // The first part matches a comment with a quote in it, from its slashes to the end of the line;
  // the second matches a braced group of exactly four texts, each of which may be made of several
  // adjacent literals.
  static const std::regex kNotFixed(R"(//[^\n"]*"[^\n]*|\{\s*("[^"]*"\s*)+(,\s*("[^"]*"\s*)+){3}\})");
  static const std::regex kSeam(R"("\s*\n\s*")");
  // Comments go first, because a stray quote in one would upset the pairing of quotes below. Then
  // a literal continued on the next line is joined to its start, so that the whole sentence is
  // looked up.
  source = std::regex_replace(std::regex_replace(source, kNotFixed, ""), kSeam, "");
  std::vector<std::string> lines;
  for (const std::string& code : SplitLines(source)) {
    const std::vector<std::string> pieces = Split(code, '"');
    // After a split at the quotes, the odd pieces lie inside literals: f("A", "B") gives A at 1
    // and B at 3.
    for (size_t i = 1; i < pieces.size(); i += 2) {
      // The source spells a line break as a backslash and an n, so the split is at those two
      // characters, and each shown line is checked by itself. Pieces without kana or kanji need no
      // translation and are skipped.
      std::ranges::copy_if(Split(pieces[i], "\\n"), std::back_inserter(lines), IsJapanese);
    }
  }
  return lines;
}

using Translations = SceneTest;

TEST_F(Translations, EveryFixedTextOfAFileThatShowsDialogsOrLooksUpTextsHasOne) {
  // Pieces that a row holds, and these, which stand beside dialogs or carry their own translations.
  std::set<std::string> known{"[キャラ名]", "あなたの選択"};
  for (const Row& row : TableRows()) {
    // Code may build a sentence from pieces around a value, so each part of a row between its
    // fields counts as known too.
    for (const std::string& piece : Split(row.at("ja"), "{}")) known.insert(piece);
    // A line that only Japanese needs is empty in every other language, and is left out there.
    if (row.at("en").empty() && row.at("de").empty() && row.at("fr").empty()) continue;
    for (const char* language : {"en", "de", "fr"}) {
      EXPECT_FALSE(row.at(language).empty() || IsJapanese(row.at(language))) << row.at("ja");
      // Equal numbers of pieces mean equal numbers of fields: two "{}" split a line into three.
      EXPECT_EQ(Split(row.at(language), "{}").size(), Split(row.at("ja"), "{}").size()) << row.at("ja");
    }
  }
  size_t found = 0;
  for (const std::string& file : files::List(ORCHARD_SOURCES)) {
    const std::string source = files::Read(file).value();
    if (!Contains(source, "ShowDialog") && !Contains(source, "Translated(")) continue;
    for (const std::string& line : FixedLinesIn(source)) {
      static const std::regex kField(R"(\{[^}]*\})");
      Config::languageType = Config::kEnglish;
      // The table writes every field as "{}", so a format field such as "{:02}" or "{name}" is
      // reduced to that before the lookup. A result still containing kana or kanji counts as
      // untranslated.
      const bool translated = !IsJapanese(Translated(std::regex_replace(line, kField, "{}")));
      EXPECT_TRUE(known.contains(line) || translated)
          << file << ": add to content/resources/Json/Translations.json: " << line;
      ++found;
    }
  }
  // Without this, a wrong source path or a pattern that matches nothing would let the test pass
  // without checking a line.
  EXPECT_GT(found, 0u);
}

TEST_F(Translations, LinesReadInTheLanguageWithWhatWasInsertedAndJapaneseStaysAsItIs) {
  struct Case {
    int language;
    const char* text;
    const char* shown;
  };
  // Lines are looked up one by one: in the German list the first line has no translation and
  // stays, while those after it change. A fragment such as "名前は『" matches no row and stays as
  // well. Even in text without a translation, wide spaces and punctuation become Western ones,
  // with a space after a colon, full stop or comma inside a line. Japanese output keeps them.
  const Case cases[] = {
      {Config::kEnglish, "設定を変更します。\nよろしいですか？", "The settings will be changed.\nIs that all right?"},
      {Config::kEnglish, "名前は『Ada』でよろしいですか？", "Is your name “Ada”?"},
      {Config::kFrench, "ストレスチェックの実施によりハートを20個獲得しました",
       "Cœurs gagnés grâce à ce test\u00A0: 20"},
      {Config::kGerman, "名前は『", "名前は『"},
      {Config::kEnglish, "Send the letter?", "Send the letter?"},
      {Config::kGerman, "親密度：34", "Vertrauen: 34"},
      {Config::kEnglish, "未登録", "Not entered"},
      // The empty line before the list stays.
      {Config::kGerman, "獲得できます\n\nA：ストレス要因をチェック\n全てチェック",
       "獲得できます\n\nUrsachen von Stress\nDer ganze Check"},
      {Config::kEnglish, "Linden　Kaspar", "Linden Kaspar"},
      {Config::kGerman, "？？？\nGröße：3 MB。Weiter、bitte", "???\nGröße: 3 MB. Weiter, bitte"},
      {Config::kJapanese, "設定を変更します。\nよろしいですか？", "設定を変更します。\nよろしいですか？"},
      {Config::kJapanese, "？？？", "？？？"}};
  for (const Case& c : cases) {
    Config::languageType = c.language;
    EXPECT_EQ(Translated(c.text), c.shown) << c.text;
  }
}

TEST_F(Translations, NamesAndDatesFollowTheLanguage) {
  // Month, day, hour and minute all differ, so swapped parts would show; the one-digit hour tells
  // "7:05" in Japanese from "07:05" elsewhere.
  const DateTime time(2026, 12, 8, 7, 5, 9);
  Config::languageType = Config::kJapanese;
  EXPECT_EQ(FullName("Linden", "Kaspar", "　"), "Linden　Kaspar");
  EXPECT_EQ(WesternFullName("ホーソーン", "レン"), "レン・ホーソーン");
  // With one part empty, the separator is left out too.
  EXPECT_EQ(WesternFullName("", "クイルムーア"), "クイルムーア");
  EXPECT_EQ(ShownDateTime(time), "2026年12月8日 7:05");
  EXPECT_EQ(ShownMonthAndDay(3, 7), "3月7日");
  // There is no month 13, so the result is empty, whereas a date that cannot be read comes back
  // unchanged.
  EXPECT_EQ(ShownMonthAndDay(13, 7), "");
  EXPECT_EQ(ShownDate("2000-02-29"), "2000年2月29日");
  EXPECT_EQ(ShownDate("some day"), "some day");
  Config::languageType = Config::kGerman;
  EXPECT_EQ(ShownMonthAndDay(3, 7), "7.3.");
  EXPECT_EQ(ShownDate("2000-02-29"), "29.02.2000");
  EXPECT_EQ(ShownDate("some day"), "some day");
  EXPECT_EQ(ShownMonthAndDay(13, 7), "");
  // The wide space passed as separator counts only in Japanese; here the order turns round and a
  // plain space joins the parts.
  EXPECT_EQ(FullName("Linden", "Kaspar", "　"), "Kaspar Linden");
  EXPECT_EQ(FullName("", "Kaspar"), "Kaspar");
  EXPECT_EQ(WesternFullName("Linden", "Kaspar"), "Kaspar Linden");
  EXPECT_EQ(ShownDateTime(time), "08.12.2026, 07:05");
  Config::languageType = Config::kEnglish;
  EXPECT_EQ(ShownDateTime(time), "Dec 8, 2026, 07:05");
  EXPECT_EQ(ShownMonthAndDay(3, 7), "Mar 7");
  EXPECT_EQ(ShownDate("2000-02-29"), "Feb 29, 2000");
  Config::languageType = Config::kFrench;
  EXPECT_EQ(ShownDateTime(time), "08/12/2026 07:05");
  EXPECT_EQ(ShownMonthAndDay(3, 7), "7/3");
  EXPECT_EQ(ShownDate("2000-02-29"), "29/02/2000");
}

TEST_F(Translations, EveryTimeLeftReadsInOneFormOfTheLanguage) {
  struct Case {
    int language;
    TimeSpan left;
    const char* shown;
  };
  // Below one day the form is hours and minutes, from one day on it is days and hours: 90,000
  // seconds are 25 hours, hence 1 day and 1 hour. Parts are cut off, not rounded, so 86,399
  // seconds stay at 23 h 59 min. Time already past reads as zero.
  const Case cases[] = {{Config::kJapanese, TimeSpan::FromMinutes(5 * 60 + 7), "05 時間 07 分"},
                        {Config::kJapanese, TimeSpan::FromSeconds(90'000), "1 日 1 時間"},
                        {Config::kEnglish, TimeSpan::FromMinutes(5 * 60 + 7), "5 h 07 min"},
                        {Config::kEnglish, TimeSpan::FromSeconds(86'399), "23 h 59 min"},
                        {Config::kGerman, TimeSpan::FromHours(5), "5 Std. 00 Min."},
                        {Config::kGerman, TimeSpan::FromDays(7), "7 Tg. 0 Std."},
                        {Config::kFrench, TimeSpan::FromSeconds(40), "0 h 00 min"},
                        {Config::kFrench, TimeSpan::FromDays(2) + TimeSpan::FromHours(3), "2 j 3 h"},
                        {Config::kGerman, TimeSpan::FromMinutes(-3), "0 Std. 00 Min."}};
  for (const Case& c : cases) {
    Config::languageType = c.language;
    EXPECT_EQ(TimeLeft(c.left), c.shown) << c.language;
  }
  // The event's own texts put the time in the same form.
  Config::languageType = Config::kGerman;
  EXPECT_EQ(WithTimeLeft(TextOf(Etc().remainingHoursDaysHours), TimeSpan::FromDays(7)), "Restzeit: 7 Tg. 0 Std.");
  Config::languageType = Config::kJapanese;
  // This Japanese text keeps its own three fields, so 61 minutes fill in 0 days, 01 hour and 01
  // minute.
  EXPECT_EQ(WithTimeLeft(TextOf(Etc().remainingHoursDaysHoursMinute), TimeSpan::FromMinutes(61)),
            "残り時間：0 日 01 時間 01 分");
}

TEST_F(Translations, TheDialogShowsTheTranslationInPlaceAndGrowsForIt) {
  const std::string text =
      "Renでよろしいですか？\n※すでに進行中のストーリーがある場合、ルートを変更しても信頼度・ポイントはリセットされませ"
      "ん";
  MyDialog& dialog = CreateDialog();
  for (const int language : {Config::kGerman, Config::kJapanese}) {
    Config::languageType = language;
    const Task task = dialog.Start(dialog.ShowDialogCLOSE(text, "ルート選択", MyDialog::POPSIZE::SS));
    game.UntilVisible("Dialog/Close");
    game.Wait(10);
    const bool german = language == Config::kGerman;
    // Each check compares with the language flag, so it demands the translation in German and its
    // absence in Japanese.
    EXPECT_EQ(game.TextOf("NoticeSmall/Text") == text, !german);
    EXPECT_EQ(game.SeesText("Route wählen") && game.SeesText("Route von Ren"), german);
    EXPECT_EQ(game.SeesText("ルート選択"), !german);
    EXPECT_THAT(view::TextFaults(), testing::IsEmpty());
    game.Tap("Dialog/Close");
    // The call must have ended before the next round opens the same dialog in the other language.
    game.Until([&] { return task.Done(); });
  }
}

}  // namespace
}  // namespace orchard
