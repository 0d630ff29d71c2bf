// The lines that begin with "@": they change trust, the title and the flags that other screens read.
#pragma once

#include <string>

namespace orchard {

enum class ReadScriptMode { kNormal, kSkipBlock, kConvert };

void RunCommands(const std::string& line, ReadScriptMode mode);

// A number that is no character's is logged and ignored.
void AddTrust(int character, int amount);

}  // namespace orchard
