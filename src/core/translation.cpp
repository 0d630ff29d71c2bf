#include "core/translation.h"

#include <fmt/core.h>

#include <cctype>
#include <optional>
#include <vector>

#include "core/language.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/storage/record.h"
#include "engine/storage/resources.h"

namespace orchard {
namespace {

// Stands for an inserted name or number, at most once in a line.
constexpr std::string_view kWildcard = "{}";

struct Line {
  std::string ja, en, de, fr;
  ORCHARD_RECORD(ja, en, de, fr)
};

struct Table {
  std::vector<Line> lines;
  ORCHARD_RECORD(lines)
};

const std::vector<Line>& Lines() {
  static const Table table = ReadRecord<Table>(resources::Text("Json/Translations").value_or("")).value_or(Table{});
  return table.lines;
}

// What the wildcard stands for, if the text fits the pattern.
std::optional<std::string_view> Match(std::string_view pattern, std::string_view text) {
  const size_t gap = pattern.find(kWildcard);
  if (gap == std::string_view::npos) return pattern == text ? std::optional<std::string_view>("") : std::nullopt;
  const std::string_view tail = pattern.substr(gap + kWildcard.size());
  if (text.size() < pattern.size() - kWildcard.size() || !text.starts_with(pattern.substr(0, gap)) ||
      !text.substr(gap).ends_with(tail)) {
    return std::nullopt;
  }
  return text.substr(gap, text.size() - gap - tail.size());
}

std::string TranslatedLine(std::string_view text) {
  for (const Line& line : Lines()) {
    const Caption translation{line.ja.c_str(), line.en.c_str(), line.de.c_str(), line.fr.c_str()};
    if (const auto inserted = Match(line.ja, text)) return ReplaceFirst(translation.Now(), kWildcard, *inserted);
  }
  return std::string(text);
}

std::string HalfWidthMark(char32_t letter) {
  if (letter >= 0xFF01 && letter <= 0xFF5E) return ToUtf8(letter - 0xFF01 + 0x21);
  switch (letter) {
    case 0x3000: return " ";
    case 0x3001: return ",";
    case 0x3002: return ".";
    case 0x30FB: return "·";
    default: return ToUtf8(letter);
  }
}

bool BeginsAWord(char32_t letter) {
  const char32_t narrow = letter >= 0xFF01 && letter <= 0xFF5E ? letter - 0xFF01 + 0x21 : letter;
  if (narrow < 0x80) return std::isalnum(static_cast<int>(narrow)) != 0;
  return narrow >= 0xC0 && !(narrow >= 0x3000 && narrow <= 0x303F);
}

// A full-width mark holds its own space; its half-width form takes one when a word follows.
bool TakesSpace(char32_t letter, char32_t next) {
  // The ideographic comma and full stop, and the full-width colon, semicolon, exclamation and question marks.
  constexpr std::u32string_view kSpaced = U"\u3001\u3002\uFF1A\uFF1B\uFF01\uFF1F";
  return kSpaced.find(letter) != std::u32string_view::npos && BeginsAWord(next);
}

}  // namespace

std::string HalfWidth(std::string_view text) {
  const std::u32string letters = ToUtf32(text);
  std::string shown;
  for (size_t i = 0; i < letters.size(); ++i) {
    shown += HalfWidthMark(letters[i]);
    if (i + 1 < letters.size() && TakesSpace(letters[i], letters[i + 1])) shown += ' ';
  }
  return shown;
}

std::string Translated(std::string_view text) {
  if (Config::languageType == Config::kJapanese) return std::string(text);
  std::string shown;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    shown += TranslatedLine(text.substr(start, end - start));
    if (end < text.size()) shown += '\n';
    start = end + 1;
  }
  return HalfWidth(shown);
}

std::string FullName(std::string_view family, std::string_view given, std::string_view japaneseGap) {
  if (Config::languageType == Config::kJapanese) return fmt::format("{}{}{}", family, japaneseGap, given);
  if (family.empty() || given.empty()) return fmt::format("{}{}", given, family);
  return fmt::format("{} {}", given, family);
}

}  // namespace orchard
