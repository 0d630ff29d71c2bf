// Where banners and notices can send the player.
#pragma once

#include <string>
#include <string_view>

namespace orchard {

// "Event" for "event", and likewise for "trade", "tech" and "gacha"; empty for any other key.
std::string JumpScreen(std::string_view key);
// Of ids separated by ",": the selected character's, else the first.
std::string JumpCharacter(std::string_view characterIDs);

}  // namespace orchard
