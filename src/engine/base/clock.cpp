/*
 * Tells the time from the replacement source if one is set, else from the system clock in whole
 * milliseconds; local time derives from UTC, so a replacement moves both.
 */
#include "engine/base/clock.h"

#include <chrono>

namespace orchard::clock {
namespace {

// Built on first use, whatever the order of static initialisation.
std::function<DateTime()>& Source() {
  static std::function<DateTime()> source;
  return source;
}

}  // namespace

DateTime UtcNow() {
  if (Source()) return Source()();
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(sinceEpoch / std::chrono::milliseconds(1));
}

DateTime LocalNow() { return UtcNow().ToLocal(); }

void SetSource(std::function<DateTime()> utcNow) { Source() = std::move(utcNow); }

}  // namespace orchard::clock
