// The driver's command language; docs/testing.md lists the commands.
#pragma once

#include "drive/driver.h"

namespace orchard {

// Returns what the command prints. Throws a `DriveError` when it is malformed or fails.
std::string RunCommand(Driver& game, const std::string& line);

}  // namespace orchard
