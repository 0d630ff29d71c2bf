/*
 * Walks the text once from the front, cutting out recognised tags and keeping the open colours on
 * a stack, so that a closed tag gives way to the colour around it.
 */
#include "engine/text/markup.h"

#include "engine/base/html_color.h"
#include "engine/base/unicode.h"

namespace orchard::typography {
namespace {

constexpr std::u32string_view kOpening = U"<color=";
constexpr std::u32string_view kClosing = U"</color>";
constexpr size_t kLongestTag = 24;

// Opens or closes a colour and gives the tag's length, or 0 when `rest` starts with no tag.
size_t ReadTag(std::u32string_view rest, std::vector<Color>& open) {
  if (rest.starts_with(kClosing)) {
    // A closing tag with nothing open is still removed, and changes no colour.
    if (!open.empty()) open.pop_back();
    return kClosing.size();
  }
  if (!rest.starts_with(kOpening)) return 0;
  // The `>` must fall within the first 24 characters, which bounds the search; otherwise the `<`
  // stays as plain text.
  const size_t end = rest.substr(0, kLongestTag).find(U'>');
  if (end == rest.npos) return 0;
  const auto color = ParseHtmlColor(ToUtf8(rest.substr(kOpening.size(), end - kOpening.size())));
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
  // `rest` is a view into `characters`, so the text is replaced only after the loop.
  characters = std::move(plain);
  return colors;
}

}  // namespace orchard::typography
