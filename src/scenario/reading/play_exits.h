// The ways out of the screen "Main".
#pragma once

#include <string>

namespace orchard {

// The normal end of a play: back to the editor, the gallery or the screen that started it.
void EndPlay();
void EndPeep();
void LeaveThroughHub(std::string destination);

// These two come back to `script` and go on after `linesRead` lines.
void LeaveForNameEntry(const std::string& script, int linesRead);
void LeaveForMovie(const std::string& script, int linesRead);

}  // namespace orchard
