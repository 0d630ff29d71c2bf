// The engine's flags for plays that a tool starts.
#pragma once

namespace orchard::tools {

// `flag` names the tool, to whose screen the engine returns.
void BeginTestPlay(const char* flag);
// The next play is one of the game's own again.
void EndTestPlays();

}  // namespace orchard::tools
