// The screen "Main" by itself, for tests, fuzzing and benchmarks: no launch, no server, and empty screens at its exits.
#pragma once

#include <string_view>

#include "drive/driver.h"

namespace orchard {

class ADVManager;

// Once, with a driver and an input gate in place.
void PrepareRehearsal(Driver& game);
// For a program without a fixture: makes the driver, the gate and a temporary data folder as well. Nothing is logged.
Driver& StartRehearsals();

// Saves a development script.
void WriteScript(const std::string& name, std::string_view text);
// Loads "Main" afresh; the play begins with the next frame.
ADVManager& LoadMain(Driver& game);
ADVManager& Rehearse(Driver& game, std::string_view script);
// Leaves "Main". It must not be left to the end of the process, when the services that it uses are gone.
void EndRehearsal(Driver& game);

}  // namespace orchard
