// The line format of the small configuration texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"

namespace orchard {

// The lines of `text`, untrimmed, without the blank ones and those that start with ";".
inline std::vector<std::string> ConfigLines(std::string_view text) {
  std::vector<std::string> lines = SplitLines(text);
  std::erase_if(lines, [](const std::string& line) { return line.starts_with(';') || Trim(line).empty(); });
  return lines;
}

}  // namespace orchard
