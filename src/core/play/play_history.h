// The back log and the quick-save slot. Both outlive the screen "Main", and neither the process.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/play/story_variables.h"

namespace orchard {

// A place in a script, and the way that led there.
struct Bookmark {
  std::string scenario;     // the script's name, or the key of a server record
  bool fromServer = false;  // only that very record can be resumed
  int line = -1;            // reading resumes after this many lines; negative where it cannot
  int block = -1;           // the text block, counted in file order
  // The jumps taken since the top of the script, which a fast-forward takes again.
  struct Turn {
    int from = 0;
    int to = 0;
  };
  std::vector<Turn> turns;
  std::optional<int> choice;  // the choice that the server is to be told, once one was taken
};

struct VoiceCue {
  std::string file;
  std::string chara;
};

struct BackLogEntry {
  std::string text;
  std::string name;
  VoiceCue voice;
  Bookmark place;
  StoryVariables variables;
};

struct QuickSlot {
  Bookmark place;
  StoryVariables variables;
  std::string quickloadname;  // the player's given name
};

struct PlayHistory {
  static inline std::deque<BackLogEntry> backlog;  // oldest first
  static inline std::optional<QuickSlot> quick;

  static void InitBackLog() { backlog.clear(); }
};

}  // namespace orchard
