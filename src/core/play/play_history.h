// The back log and the quick-save slot. Both outlive the screen "Main", and neither the process.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/play/story_variables.h"

namespace orchard {

struct ReadingState;

// A place in a script, with all that is needed to read on from there.
struct Bookmark {
  std::string record;    // the key of the server record whose play this was; empty for none
  std::string scenario;  // the script's name, or that key
  int line = -1;         // reading resumes after this many lines; negative where it cannot
  // Where reading resumes at a macro's tag: the lines to pass in each macro that it opens, outermost first.
  std::vector<int> inMacros;
  int block = -1;  // the last text block begun, counted in file order
  // What the lines before it left on the stage. When absent, a fast-forward works it out.
  std::shared_ptr<const ReadingState> state;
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
