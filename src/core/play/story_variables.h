// The values that a script changes as it runs. The back log and the quick slot keep copies.
#pragma once

#include <array>
#include <string>

namespace orchard {

constexpr int CHARA_NUM = 99;

// Where the story's next choice is, so that the player can jump to it.
struct RegisteredJump {
  std::string selJumpScenario;
  std::string selJumpLabel;
  std::string selJumpFlag;  // flags that must be earned first, separated by commas
  int selJump_date_month = 1;
  int selJump_date_day = 1;
  int selJump_date_time = 0;

  void Drop() { selJumpScenario = selJumpLabel = selJumpFlag = ""; }
};

struct StoryVariables {
  static StoryVariables current;

  std::array<int, CHARA_NUM> trustPoint{};
  int scenarioRoot = 0;
  std::string scenarioTitle;
  int date_month = 7;
  int date_day = 12;
  int date_time = 1;
  RegisteredJump jump;
};

inline StoryVariables StoryVariables::current;

}  // namespace orchard
