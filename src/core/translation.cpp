#include "core/translation.h"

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

// Stands for an inserted name or number; the translation has as many, in the same order.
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

// What the wildcards stand for, if the text fits the pattern. Each one takes the least that lets the rest fit.
std::optional<std::vector<std::string_view>> Match(std::string_view pattern, std::string_view text) {
  const std::vector<std::string> pieces = Split(pattern, kWildcard);
  if (pieces.size() == 1) {
    return text == pattern ? std::optional(std::vector<std::string_view>()) : std::nullopt;
  }
  const std::string_view last = pieces.back();
  if (!text.starts_with(pieces.front()) || text.size() < pieces.front().size() + last.size() || !text.ends_with(last)) {
    return std::nullopt;
  }
  std::vector<std::string_view> inserted;
  std::string_view rest = text.substr(pieces.front().size(), text.size() - pieces.front().size() - last.size());
  for (size_t i = 1; i + 1 < pieces.size(); ++i) {
    const size_t at = rest.find(pieces[i]);
    if (at == std::string_view::npos) return std::nullopt;
    inserted.push_back(rest.substr(0, at));
    rest.remove_prefix(at + pieces[i].size());
  }
  inserted.push_back(rest);
  return inserted;
}

std::string TranslatedLine(std::string_view text) {
  for (const Line& line : Lines()) {
    const Caption translation{line.ja.c_str(), line.en.c_str(), line.de.c_str(), line.fr.c_str()};
    const auto inserted = Match(line.ja, text);
    if (!inserted) continue;
    std::string shown = translation.Now();
    size_t from = 0;
    for (const std::string_view piece : *inserted) {
      const size_t at = shown.find(kWildcard, from);
      if (at == std::string::npos) break;
      shown.replace(at, kWildcard.size(), piece);
      from = at + piece.size();
    }
    return shown;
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
  std::vector<std::string> lines;
  for (const std::string& line : Split(text, '\n')) {
    std::string shown = TranslatedLine(line);
    // A line that only Japanese needs, such as a category's letter beside its name, translates to nothing.
    if (shown.empty() && !line.empty()) continue;
    lines.push_back(std::move(shown));
  }
  return HalfWidth(Join(lines, "\n"));
}

}  // namespace orchard
