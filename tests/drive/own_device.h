// For the programs that play the game by themselves: a quiet log and a device of their own, unless told otherwise.
#pragma once

#include <string>
#include <vector>

namespace orchard {

// Adds "--log-level" and a new temporary "--data-dir" to the game's options where they lack them, and gives the
// device's folder (empty when none could be made). A folder made here is removed when the program ends, also after it
// has started itself again in the same process.
std::string OwnDevice(std::vector<std::string>& arguments, std::string_view program, std::string_view logLevel);

}  // namespace orchard
