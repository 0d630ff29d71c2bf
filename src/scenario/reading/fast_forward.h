// Reads a script from its top without showing it, to learn what a later line finds on the stage.
#pragma once

#include "scenario/reading/reading_state.h"
#include "scenario/script/script.h"

namespace orchard {

// The state after the first `lineCount` lines. It comes from the script's snapshot file where that has a sound row.
ReadingState FastForward(const Script& script, int lineCount);
// The same with that file's text; empty for none.
ReadingState FastForward(const Script& script, int lineCount, std::string_view snapshots);

// The snapshot file's text for a script.
std::string ConvertToSnapshots(const Script& script);
// For development: writes the snapshot file of every built-in script. False when one could not be written.
bool ScenarioConvert();

}  // namespace orchard
