// The command line and the settings file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace orchard {

struct Options {
  // Set when the program should end now: after --help or --version, or after one line on what is wrong.
  std::optional<int> exitCode;
  std::optional<Vec2> windowSize;
};

// Also fills `settings`, and sets the log level and the folders. `arguments` is without the program's name.
Options ApplyOptions(std::vector<std::string> arguments);

}  // namespace orchard
