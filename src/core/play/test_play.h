// The engine's flags for plays that a tool starts.
#pragma once

namespace orchard {

// `flag` names the tool, to whose screen the engine returns.
void BeginTestPlay(const char* flag);
// The next play is one of the game's own again. Does nothing unless a tool has started a play.
void EndTestPlays();

}  // namespace orchard
