// Counts wrong take-over codes and passwords by who sent them and by what they tried, so that nobody can try them
// without end. The counts live in the accounts' database, so that a restart does not wipe them, and at most
// `kCountsKept` of them are kept. Used only inside a transaction of that database.
#pragma once

#include <optional>
#include <string>

#include "server/accounts/database.h"
#include "server/base/time.h"

namespace orchard::server {

class WrongCodes {
 public:
  // So many within an hour of the first, and the rest of that hour waits.
  static constexpr int kMost = 5;
  static constexpr Time kWindow = kHour;
  // Past this many, those whose hour is over are forgotten, then the oldest of those that hold nobody back, and last
  // the oldest of the others.
  static constexpr std::int64_t kCountsKept = 100'000;

  // Adds its table to the database where it is missing. `most`: how many counts are kept.
  explicit WrongCodes(Database& database, std::int64_t most = kCountsKept);

  // Counts a try against `count` before it is tested, so that tries sent side by side are held to the limit as those
  // sent one after another are. The whole hours to wait, without counting, when `count` has had all its tries.
  std::optional<int> Take(const std::string& count, Time now);
  // Uncounts a try that was taken and then proved right, or was never tested.
  void GiveBack(const std::string& count, Time now);

 private:
  void MakeRoom(Time now);

  Database& database_;
  const std::int64_t most_;
  std::int64_t kept_ = 0;  // the rows, as last counted and since changed
};

}  // namespace orchard::server
