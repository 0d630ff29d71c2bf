#include "server/accounts/wrong_codes.h"

namespace orchard::server {
namespace {

// Past this many counts, those whose hour is over are forgotten.
constexpr std::size_t kCountsKept = 10'000;

}  // namespace

std::optional<int> WrongCodes::HoursToWait(const std::string& count, Time now) {
  const std::scoped_lock lock(mutex_);
  const auto tries = tries_.find(count);
  if (tries == tries_.end() || tries->second.count < kMost) return std::nullopt;
  const Time wait = tries->second.since + kWindow - now;
  if (wait <= 0) return std::nullopt;
  return static_cast<int>((wait + kHour - 1) / kHour);
}

void WrongCodes::Count(const std::string& count, Time now) {
  const std::scoped_lock lock(mutex_);
  if (tries_.size() >= kCountsKept) {
    std::erase_if(tries_, [&](const auto& entry) { return entry.second.since + kWindow <= now; });
  }
  Tries& tries = tries_[count];
  if (tries.since + kWindow <= now || now < tries.since) tries = {.since = now};
  ++tries.count;
}

}  // namespace orchard::server
