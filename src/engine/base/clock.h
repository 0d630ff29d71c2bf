// The device's clock, which can be replaced.
#pragma once

#include <functional>

#include "engine/base/date_time.h"

namespace orchard::clock {

DateTime UtcNow();
DateTime LocalNow();

// `utcNow` tells the time from now on. An empty function brings the system's clock back.
void SetSource(std::function<DateTime()> utcNow);

}  // namespace orchard::clock
