// What a screen tells the screen "Movie" before it loads it.
#pragma once

#include <string>

namespace orchard {

struct MovieRequest {
  static constexpr int kBonusMode = 1;

  static inline std::string nextscene = "Title";
  static inline bool canskip = true;
  static inline int moviePlayerMode = 0;
};

}  // namespace orchard
