// The markup of a notice's body: lines of text, and "[image ...]" lines that can be tapped.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orchard {

struct NoticeImage {
  std::string sprite;
  // Empty without a jump.
  std::string screen;
  std::string jumpID;
  std::string characterIDs;
  std::optional<std::string> link;
};

using NoticeBlock = std::variant<std::string, NoticeImage>;

std::vector<NoticeBlock> ParseInfoScript(std::string_view script);

}  // namespace orchard
