// Counts wrong take-over codes and passwords by who sent them and by what they tried, so that nobody can try them
// without end. The counts live in the accounts' database, so that a restart does not wipe them, and at most
// `kCountsKept` of them are kept. It also keeps the slow hashes of the codes tried, so that a try that is held back
// costs no slow hash. Safe to use from any thread.
#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/accounts/database.h"
#include "server/base/time.h"

namespace orchard::server {

class WrongCodes {
 public:
  // So many within an hour of the first, and the rest of that hour waits.
  static constexpr int kMost = 5;
  static constexpr Time kWindow = kHour;
  // Past this many, those whose hour is over are forgotten, then those with the fewest tries, the oldest first.
  static constexpr std::int64_t kCountsKept = 100'000;
  // Codes whose hashes are kept; past that, they are forgotten together.
  static constexpr std::size_t kCodeHashesKept = 4096;

  // `most`: how many counts are kept.
  explicit WrongCodes(std::int64_t most = kCountsKept) : most_(most) {}

  // These run inside a transaction of `database`, always the same one, which gains the table of the counts on the first
  // call where it lacks it.
  //
  // Counts a try against `count` before it is tested, so that tries sent side by side are held to the limit as those
  // sent one after another are. The whole hours to wait, without counting, when `count` has had all its tries.
  std::optional<int> Take(Database& database, const std::string& count, Time now);
  // Uncounts a try that was taken and then proved right, or was never tested; a count left with none is dropped.
  void GiveBack(Database& database, const std::string& count, Time now);

  // The slow hash that `hash` makes of a code, made once for each code while the server runs, also for tries at it that
  // arrive side by side, which wait for the first to make it. A restart forgets them,
  // and the first try at each code after it costs the hash again.
  std::string CodeHash(const std::string& code, const std::function<std::string(const std::string&)>& hash);

 private:
  void Prepare(Database& database);
  void MakeRoom(Database& database, Time now);

  const std::int64_t most_;
  std::optional<std::int64_t> kept_;  // the rows, as last counted and since changed; absent before the first call
  std::mutex hashesMutex_;
  std::unordered_map<std::string, std::shared_future<std::string>> codeHashes_;  // by a fast digest of the code
};

}  // namespace orchard::server
