// What the game does when the device will not keep its preferences: the values wait in memory, are offered again
// every few seconds, and the player is told once, in their language, why the device cannot save.
#pragma once

#include <string>

#include "core/kept_acts.h"
#include "core/language.h"
#include "engine/routine/routine.h"
#include "engine/storage/preferences.h"

namespace orchard::DeviceStorage {

// Once a frame, on a component that outlives every screen (the application manager): retries what waits, keeps the
// read flags, and returns a routine that tells the player when they must now be told.
std::optional<Routine<>> Tick();

// The player is being told why the device cannot save, so the retries need not tell it again.
void MarkTold();

// Why the device cannot save, in the player's language.
std::string WhyNotSaved(prefs::Trouble trouble);

// Whether the device takes a save now. When it does not, tells why, followed by `refusal`, and gives false. For what
// must be saved once the server has done its share: a charge, an account.
Routine<bool> CheckCanSave(Caption refusal);
// The same, and then keeps `act` on the device, which must take it too.
Routine<bool> CheckCanKeep(KeptActs::Act act, Caption refusal);

// Saves now and, while the device refuses, tells why with `waiting` and tries again once the player has tapped OK.
Routine<> SaveOrWait(Caption waiting);

}  // namespace orchard::DeviceStorage
