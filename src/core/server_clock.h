// The server's clock, as far as the device knows it: what "time/get" told last, carried on by the device's clock since.
// What the server counts by its own clock (how long it remembers an answer) is counted on this one, so that a device
// clock that is wrong cannot change it.
#pragma once

#include <optional>

#include "engine/base/date_time.h"

namespace orchard::ServerClock {

// The server's time (UTC), as it told it just now.
void Heard(DateTime serverUtc);

// How far the server's clock is ahead of the device's; absent until the server told its time in this run.
std::optional<TimeSpan> Lead();

// The server's time now (UTC); absent until the server told it in this run.
std::optional<DateTime> Now();

// As a fresh start knows it: not at all.
void Forget();

}  // namespace orchard::ServerClock
