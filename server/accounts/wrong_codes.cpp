#include "server/accounts/wrong_codes.h"

#include <algorithm>

namespace orchard::server {

WrongCodes::WrongCodes(Database& database, std::int64_t most) : database_(database), most_(most) {
  // A step of its own, which earlier databases gain as they are opened.
  database_.Run(
      "CREATE TABLE IF NOT EXISTS wrong_tries (count TEXT PRIMARY KEY, since INTEGER NOT NULL, tries INTEGER NOT "
      "NULL)");
  database_.Run("CREATE INDEX IF NOT EXISTS wrong_tries_by_time ON wrong_tries (since)");
  kept_ = std::stoll(database_.Run("SELECT count(*) FROM wrong_tries").front());
}

std::optional<int> WrongCodes::Take(const std::string& count, Time now) {
  const Database::Row row = database_.Run("SELECT since, tries FROM wrong_tries WHERE count = ?", {count});
  if (row.empty()) {
    MakeRoom(now);
    database_.Run("INSERT INTO wrong_tries VALUES (?, ?, 1)", {count, now});
    ++kept_;
    return std::nullopt;
  }
  const Time since = std::stoll(row[0]);
  // A clock set back starts the hour again too.
  if (since + kWindow <= now || now < since) {
    database_.Run("UPDATE wrong_tries SET since = ?, tries = 1 WHERE count = ?", {now, count});
    return std::nullopt;
  }
  if (std::stoi(row[1]) >= kMost) return static_cast<int>((since + kWindow - now + kHour - 1) / kHour);
  database_.Run("UPDATE wrong_tries SET tries = tries + 1 WHERE count = ?", {count});
  return std::nullopt;
}

void WrongCodes::GiveBack(const std::string& count, Time now) {
  database_.Run("UPDATE wrong_tries SET tries = max(tries - 1, 0) WHERE count = ? AND since <= ? AND since > ?",
                {count, now, now - kWindow});
}

void WrongCodes::MakeRoom(Time now) {
  if (kept_ < most_) return;
  database_.Run("DELETE FROM wrong_tries WHERE since <= ? OR since > ?", {now - kWindow, now});
  kept_ = std::stoll(database_.Run("SELECT count(*) FROM wrong_tries").front());
  // Then those that hold nobody back, and last those that do, each the oldest first; a tenth at a time, so that this is
  // seldom done. Whoever would make the server forget a count that holds back must so fill the whole table.
  if (kept_ < most_) return;
  const std::int64_t excess = kept_ - most_ + std::max<std::int64_t>(most_ / 10, 1);
  database_.Run(
      "DELETE FROM wrong_tries WHERE count IN (SELECT count FROM wrong_tries ORDER BY tries >= ?, since LIMIT ?)",
      {std::int64_t{kMost}, excess});
  kept_ = std::stoll(database_.Run("SELECT count(*) FROM wrong_tries").front());
}

}  // namespace orchard::server
