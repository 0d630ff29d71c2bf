// The places that a script offers on the screen "Map".
#pragma once

#include <array>
#include <string>

namespace orchard {

struct MapSelectDataItem {
  bool isOnSelectPoint = false;
  int charaIconNo = 0;
  bool isOnSupIcon = false;  // the extra mark
  std::string nextScenario;
};

struct MapSelectData {
  int mapNo = 0;
  std::array<MapSelectDataItem, 99> items;
};

inline MapSelectData mapSelectData;

}  // namespace orchard
