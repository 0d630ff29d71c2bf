// What a screen tells the scenario engine before it loads "Main".
#pragma once

#include <functional>
#include <map>
#include <string>

namespace orchard {

struct PlayRequest {
  // Keys of `BoolDic`. The first is a flag that scripts test, not the field `isNormalPlay`.
  static constexpr const char* kNormalPlayFlag = "isNormalPlay()";
  static constexpr const char* kScriptWorkFlag = "ScriptWork";
  static constexpr const char* kStoryManagerFlag = "StoryManager";
  static constexpr const char* kRouteEditorFlag = "EventRoot_Scenario_Manager";

  // The script to play when no server record is held.
  static inline std::string scenario = "tour_ja";
  // The next play reads `scenario` even though a server record is held. Replays need not set it.
  static inline bool playByName = false;
  // What an editor wants previewed while its flag is set.
  static inline std::string scenarioText;

  static inline bool isNormalPlay = true;  // false for the still and scene replays
  static inline bool isStillRePlay = false;
  static inline bool isPeep = false;  // a preview that ends at "[peepend]"
  // The line at which a replay starts.
  static inline std::string replayLabel;
  // Where the hub goes after the play; empty means "Story".
  static inline std::string returnScene;
  // Start with an empty back log.
  static inline bool initbacklog = false;

  // The script was interrupted by the movie or the name entry and goes on at that line, counted from 1.
  static inline bool advReturn = false;
  static inline int advReturnLine = 0;

  // The next play fast-forwards past that many lines. `PlayControls::skipToPoint` is set while it does.
  static inline bool skipToPointLineFlag = false;
  static inline int skipToPointLine = 0;

  static inline std::map<std::string, bool, std::less<>> BoolDic;

  static bool Flag(std::string_view name) {
    const auto entry = BoolDic.find(name);
    return entry != BoolDic.end() && entry->second;
  }
};

}  // namespace orchard
