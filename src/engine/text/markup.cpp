#include "engine/text/markup.h"

#include <charconv>

#include "engine/base/unicode.h"

namespace orchard::typography {
namespace {

constexpr std::u32string_view kOpening = U"<color=";
constexpr std::u32string_view kClosing = U"</color>";
constexpr size_t kLongestTag = 24;

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000FF},   {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},    {"gray", 0x808080},
    {"green", 0x008000},  {"grey", 0x808080},   {"lime", 0x00FF00},  {"magenta", 0xFF00FF}, {"navy", 0x000080},
    {"orange", 0xFFA500}, {"purple", 0x800080}, {"red", 0xFF0000},   {"silver", 0xC0C0C0},  {"teal", 0x008080},
    {"white", 0xFFFFFF},  {"yellow", 0xFFFF00}};

std::optional<Color> ParseColor(std::string_view value) {
  if (value.size() > 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  for (const auto& [name, hex] : kNamedColors) {
    if (value == name) return Color::Rgb(hex);
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  uint32_t hex = 0;
  const char* end = value.data() + value.size();
  if (std::from_chars(value.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
  return value.size() == 7 ? Color::Rgb(hex) : Color::Rgb(hex >> 8, static_cast<float>(hex & 255) / 255);
}

// Opens or closes a colour and gives the tag's length, or 0 when `rest` starts with no tag.
size_t ReadTag(std::u32string_view rest, std::vector<Color>& open) {
  if (rest.starts_with(kClosing)) {
    if (!open.empty()) open.pop_back();
    return kClosing.size();
  }
  if (!rest.starts_with(kOpening)) return 0;
  const size_t end = rest.substr(0, kLongestTag).find(U'>');
  if (end == rest.npos) return 0;
  const auto color = ParseColor(ToUtf8(rest.substr(kOpening.size(), end - kOpening.size())));
  if (!color) return 0;
  open.push_back(*color);
  return end + 1;
}

}  // namespace

std::vector<std::optional<Color>> StripMarkup(std::u32string& characters) {
  std::u32string plain;
  std::vector<std::optional<Color>> colors;
  std::vector<Color> open;
  for (std::u32string_view rest = characters; !rest.empty();) {
    const size_t tagLength = ReadTag(rest, open);
    if (tagLength == 0) {
      plain += rest.front();
      colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
    }
    rest.remove_prefix(tagLength == 0 ? 1 : tagLength);
  }
  characters = std::move(plain);
  return colors;
}

}  // namespace orchard::typography
