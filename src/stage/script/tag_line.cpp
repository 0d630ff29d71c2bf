/*
 * Cuts names and values out of a tag line by searching for fixed characters. `Attribute` finds
 * where an attribute starts and hands the rest of the line to `GetNameEqual`, which decides where
 * the value ends; the number, file and still readers build on that. `Before` and `After` accept
 * text that lacks their character, so cuts can be chained without checks.
 */
#include "stage/script/tag_line.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace orchard {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

std::string_view Before(std::string_view text, char end) { return text.substr(0, text.find(end)); }

// The whole text when it lacks `start`.
std::string_view After(std::string_view text, char start) {
  const size_t at = text.find(start);
  return at == kNowhere ? text : text.substr(at + 1);
}

}  // namespace

std::string GetNameEqual(std::string_view str, ValueEnd type) {
  // A search text such as " time" leaves a blank in front, which must go first, or the cut at a
  // blank would leave nothing. `min` covers text that is all blanks.
  str.remove_prefix(std::min(str.find_first_not_of(" \t"), str.size()));
  const std::string text = ReplaceAll(type == ValueEnd::kAtBlank ? Before(str, ' ') : str, "\"\"", "\"");
  // Without quotes, "time=500]" loses "time=" and then "]", leaving "500". The result is a view
  // into `text`, which therefore has to be a named string.
  const std::string_view value =
      Contains(text, "\"") ? Before(After(text, '"'), '"') : Before(Before(After(text, '='), '='), ']');
  // Comes last, so that a quote written as "@=@" inside a quoted value does not end that value.
  return ReplaceAll(value, "@=@", "\"");
}

std::optional<std::string> Attribute(std::string_view line, std::string_view search, ValueEnd type) {
  const size_t at = line.find(search);
  if (at == kNowhere) return std::nullopt;
  return GetNameEqual(line.substr(at), type);
}

std::optional<int> NumberAttribute(std::string_view line, std::string_view search) {
  const auto value = Attribute(line, search);
  return value ? ParseInt(*value) : std::nullopt;
}

std::optional<std::string> FileAttribute(std::string_view line) {
  auto file = Attribute(line, " file");
  // A " file" that is present but empty still wins over " storage".
  return file ? file : Attribute(line, " storage");
}

bool HasWord(std::string_view line, std::string_view word) {
  // Starts at 1 because the character before the hit is read. A failed hit does not end the
  // search: in "[a 出右 出]" the first "出" is followed by "右", the second by "]", so the word is
  // found.
  for (size_t at = line.find(word, 1); at != kNowhere; at = line.find(word, at + 1)) {
    const size_t end = at + word.size();
    if (line[at - 1] == ' ' && end < line.size() && (line[end] == ' ' || line[end] == ']')) return true;
  }
  return false;
}

std::string_view TagName(std::string_view line) { return Before(Before(After(line, '['), ' '), ']'); }

std::optional<std::string> StillName(std::string_view line) {
  if (!Contains(line, "[ev") || Contains(line, "[evf") || Contains(line, "[eval")) return std::nullopt;
  return FileAttribute(line).value_or(std::string(TagName(line)));
}

bool CheckTextInPlayerName(std::string_view text) {
  return Contains(text, "[主人公]") || Contains(text, "[主人公氏名]") || Contains(text, "[主人公苗字]");
}

}  // namespace orchard
