#include "server/accounts/wrong_codes.h"

#include <algorithm>

#include "server/accounts/secrets.h"

namespace orchard::server {

// A step of its own, which earlier databases gain when they are first used for it.
void WrongCodes::Prepare(Database& database) {
  if (kept_) return;
  database.Run(
      "CREATE TABLE IF NOT EXISTS wrong_tries (count TEXT PRIMARY KEY, since INTEGER NOT NULL, tries INTEGER NOT "
      "NULL)");
  database.Run("CREATE INDEX IF NOT EXISTS wrong_tries_by_time ON wrong_tries (since)");
  kept_ = std::stoll(database.Run("SELECT count(*) FROM wrong_tries").front());
}

std::optional<int> WrongCodes::Take(Database& database, const std::string& count, Time now) {
  Prepare(database);
  const Database::Row row = database.Run("SELECT since, tries FROM wrong_tries WHERE count = ?", {count});
  if (row.empty()) {
    MakeRoom(database, now);
    database.Run("INSERT INTO wrong_tries VALUES (?, ?, 1)", {count, now});
    ++*kept_;
    return std::nullopt;
  }
  const Time since = std::stoll(row[0]);
  // A clock set back starts the hour again too.
  if (since + kWindow <= now || now < since) {
    database.Run("UPDATE wrong_tries SET since = ?, tries = 1 WHERE count = ?", {now, count});
    return std::nullopt;
  }
  if (std::stoi(row[1]) >= kMost) return static_cast<int>((since + kWindow - now + kHour - 1) / kHour);
  database.Run("UPDATE wrong_tries SET tries = tries + 1 WHERE count = ?", {count});
  return std::nullopt;
}

// A count that holds no try is no longer kept, so that tries that were never tested take up no room.
void WrongCodes::GiveBack(Database& database, const std::string& count, Time now) {
  Prepare(database);
  database.Run("UPDATE wrong_tries SET tries = max(tries - 1, 0) WHERE count = ? AND since <= ? AND since > ?",
               {count, now, now - kWindow});
  if (!database.Run("DELETE FROM wrong_tries WHERE count = ? AND tries = 0 RETURNING 1", {count}).empty()) --*kept_;
}

void WrongCodes::MakeRoom(Database& database, Time now) {
  if (*kept_ < most_) return;
  database.Run("DELETE FROM wrong_tries WHERE since <= ? OR since > ?", {now - kWindow, now});
  kept_ = std::stoll(database.Run("SELECT count(*) FROM wrong_tries").front());
  // Then those with the fewest tries, each the oldest first; a tenth at a time, so that this is seldom done. Every try
  // that a count holds was tested at the cost of a slow hash, so whoever would make the server forget a count that has
  // had some tries must pay for at least as many in each row of the whole table.
  if (*kept_ < most_) return;
  const std::int64_t excess = *kept_ - most_ + std::max<std::int64_t>(most_ / 10, 1);
  database.Run("DELETE FROM wrong_tries WHERE count IN (SELECT count FROM wrong_tries ORDER BY tries, since LIMIT ?)",
               {excess});
  kept_ = std::stoll(database.Run("SELECT count(*) FROM wrong_tries").front());
}

// Without it, tries at a code that is held back would each cost its slow hash, however many of them a guesser sent
// from tokens of its own.
std::string WrongCodes::CodeHash(const std::string& code, const std::function<std::string(const std::string&)>& hash) {
  const std::string digest = HashToken(code);
  std::promise<std::string> making;
  std::shared_future<std::string> made;
  bool mine = false;
  {
    const std::scoped_lock lock(hashesMutex_);
    if (const auto known = codeHashes_.find(digest); known != codeHashes_.end()) {
      made = known->second;
    } else {
      if (codeHashes_.size() >= kCodeHashesKept) codeHashes_.clear();
      made = making.get_future().share();
      codeHashes_.emplace(digest, made);
      mine = true;
    }
  }
  // Tries at the code that arrive meanwhile wait for this one's hash.
  if (mine) {
    try {
      making.set_value(hash(code));
    } catch (...) {
      {
        const std::scoped_lock lock(hashesMutex_);
        codeHashes_.erase(digest);
      }
      making.set_exception(std::current_exception());
    }
  }
  return made.get();
}

}  // namespace orchard::server
