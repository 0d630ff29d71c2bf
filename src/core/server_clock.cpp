/*
 * Keeps a single offset between the server's clock and the device's, from which the server's time
 * is worked out on demand.
 */
#include "core/server_clock.h"

#include "engine/base/clock.h"

namespace orchard::ServerClock {
namespace {

std::optional<TimeSpan> lead;

}  // namespace

void Heard(DateTime serverUtc) { lead = serverUtc - clock::UtcNow(); }

std::optional<TimeSpan> Lead() { return lead; }

std::optional<DateTime> Now() {
  if (!lead) return std::nullopt;
  return clock::UtcNow() + *lead;
}

void Forget() { lead.reset(); }

}  // namespace orchard::ServerClock
