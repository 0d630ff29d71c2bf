/*
 * Cuts, joins, trims and parses text by looking at its bytes. The public functions return values
 * of their own, so no result points into an argument. ReplaceAll is a Split followed by a Join,
 * the three number parsers share one template, and FileStem and FileExtension work on the result
 * of FileName, so a dot in a folder's name does not count.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orchard {
namespace {

constexpr auto kNotFound = std::string_view::npos;
// The last two take several bytes in UTF-8, which is why these are strings and not characters.
constexpr std::string_view kSpaces[] = {" ", "\t", "\n", "\v", "\f", "\r", "\u00A0", "\u3000"};

std::string_view Trimmed(std::string_view text) {
  // Goes round until a pass removes nothing, because a pass takes each kind at most once from each
  // end and the kinds may come in any order. `before` starts at a value no size can have, so the
  // first pass happens.
  for (size_t before = kNotFound; before != text.size();) {
    before = text.size();
    for (const auto space : kSpaces) {
      if (text.starts_with(space)) text.remove_prefix(space.size());
      if (text.ends_with(space)) text.remove_suffix(space.size());
    }
  }
  return text;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // from_chars accepts a minus but no plus. One plus is dropped here, except before a minus, so
  // that "+-5" stays invalid instead of becoming -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Stopping early is a failure too: "12px" parses up to the p and is refused. Empty text and
  // numbers out of range end up here through `error`.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string result(text);
  for (char& c : result) {
    // The bytes of a multi-byte UTF-8 character lie outside the ASCII range, whether char is
    // signed or not, so they pass unchanged.
    if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
  }
  return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 for ever, so it skips the loop and the text stays one
  // piece. Otherwise "a,,b" gives "a", "" and "b", and empty text gives one empty piece.
  for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != kNotFound;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    lines.emplace_back(text.substr(0, end));
    if (end == kNotFound) break;
    // CR LF is consumed as one break; taken singly, it would add an empty line. "a\r\n\nb" gives
    // "a", "" and "b".
    text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
  }
  return lines;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) joined += separator;
    joined += pieces[i];
  }
  return joined;
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // With an empty `from`, Split returns the whole text, which therefore comes back unchanged. Text
  // put in by `to` is not searched again.
  return Join(Split(text, from), to);
}

std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  // An empty `from` is found at 0, so without its own test `to` would be inserted at the front.
  if (const size_t at = text.find(from); !from.empty() && at != kNotFound) result.replace(at, from.size(), to);
  return result;
}

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != kNotFound; }

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<long long> ParseInt64(std::string_view text) { return ParseNumber<long long>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto number = ParseNumber<float>(text);
  // from_chars also reads words such as "inf" and "nan"; they are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string FileName(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return std::string(slash == kNotFound ? path : path.substr(slash + 1));
}

std::string FileStem(std::string_view path) {
  const std::string name = FileName(path);
  // Without a dot, rfind gives npos and the whole name is kept. A name such as ".png" has an empty
  // stem and is all extension.
  return name.substr(0, name.rfind('.'));
}

std::string FileExtension(std::string_view path) {
  const std::string name = FileName(path);
  const size_t dot = name.rfind('.');
  return dot == kNotFound ? "" : name.substr(dot);
}

}  // namespace orchard
