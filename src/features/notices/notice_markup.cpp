/*
 * Splits a notice's script into blocks in reading order, gathering text lines into one block until
 * an image line or the end closes it. Other lines that start with a character of kNoTextStarts are
 * dropped.
 */
#include "features/notices/notice_markup.h"

#include <utility>

#include "engine/base/strings.h"
#include "features/banners/jump.h"
#include "stage/script/tag_line.h"

namespace orchard {
namespace {

constexpr std::string_view kNoTextStarts = ";*#@[";

NoticeImage ImageIn(std::string_view line) {
  const auto value = [line](std::string_view name) { return Attribute(line, name).value_or(""); };
  return {FileStem(value(" file=")), JumpScreen(value(" scene=")), value(" id="), value(" charaID="),
          Attribute(line, " link=")};
}

}  // namespace

std::vector<NoticeBlock> ParseInfoScript(std::string_view script) {
  std::vector<NoticeBlock> blocks;
  std::string text;
  const auto endText = [&] {
    if (!text.empty()) blocks.emplace_back(std::exchange(text, {}));
  };
  for (const std::string& line : SplitLines(script)) {
    if (line.empty()) {
      // The lines "a", "" and "b" give "a", two line breaks and "b", so the gap between paragraphs
      // survives.
      text += '\n';
    } else if (line.starts_with('[') && Contains(line, "[image ")) {
      endText();
      blocks.emplace_back(ImageIn(line));
    } else if (kNoTextStarts.find(line.front()) == std::string_view::npos) {
      text += text.empty() ? line : '\n' + line;
    }
  }
  endText();
  return blocks;
}

}  // namespace orchard
