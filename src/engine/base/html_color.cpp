/*
 * Reads a colour by stripping one pair of quotes, then trying the names, which must be in lower
 * case, and last the hexadecimal forms.
 */
#include "engine/base/html_color.h"

#include <charconv>
#include <utility>

namespace orchard {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000FF},   {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},    {"gray", 0x808080},
    {"green", 0x008000},  {"grey", 0x808080},   {"lime", 0x00FF00},  {"magenta", 0xFF00FF}, {"navy", 0x000080},
    {"orange", 0xFFA500}, {"purple", 0x800080}, {"red", 0xFF0000},   {"silver", 0xC0C0C0},  {"teal", 0x008080},
    {"white", 0xFFFFFF},  {"yellow", 0xFFFF00}};

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view value) {
  // A lone quote or an empty pair is left as it is and fails the checks below.
  if (value.size() > 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  for (const auto& [name, hex] : kNamedColors) {
    if (value == name) return Color::Rgb(hex);
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  uint32_t hex = 0;
  const char* end = value.data() + value.size();
  // Parsing must reach the end, so "#12G456", which stops at the G, is refused.
  if (std::from_chars(value.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
  // With nine characters the last byte is the opacity: "#FF000080" gives red FF0000 and 128 / 255,
  // about 0.5.
  return value.size() == 7 ? Color::Rgb(hex) : Color::Rgb(hex >> 8, static_cast<float>(hex & 255) / 255);
}

}  // namespace orchard
