// Where the scripts of a play come from. A play outlasts the screen "Main" when a movie, the map or the name entry
// interrupts it.
#pragma once

#include "scenario/script/conversion.h"
#include "scenario/script/script.h"

namespace orchard {

class ScriptSource {
 public:
  // For a screen that starts: begins a play from the held server record, if it applies, or takes up the interrupted
  // one. Gives the name of the script to read.
  static std::string BeginOrResume();
  static bool IsInterrupted();
  // The play waits for the player to pick a place.
  static inline bool isAtMap = false;

  // The server record of the play; empty for a play by name.
  static const ConvertedScenario& Record() { return record_; }

  // The record by its key; else a development file, an editor's preview or a built-in script. What is not found is
  // logged, and reads as empty.
  static Script Open(const std::string& name);

 private:
  static inline ConvertedScenario record_;
};

}  // namespace orchard
