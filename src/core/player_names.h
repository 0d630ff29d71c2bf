// The names that scripts insert for the player. The server's answers set them; the scenario engine reads them.
#pragma once

#include <string>

namespace orchard {

struct PlayerNames {
  static inline std::string playername = "俊介";
  static inline std::string playerlastnames = "高槻";
};

}  // namespace orchard
