/*
 * Runs SQL on one SQLite connection and gives the results back as text. `Run` and `Rows` both let
 * `Prepared` find or compile the statement and bind its parameters, then let `Step` copy the rows
 * out and reset it for the next use. Failures reach `Expect`, which throws with the connection's
 * latest message.
 */
#include "server/accounts/database.h"

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>

namespace orchard::server {
namespace {

constexpr int kBusyMilliseconds = 5000;

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
  return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLite takes a copy, because a kept statement holds its bindings after the call, when the
  // caller's text may be gone.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

// SQLite does not close a connection that still has statements; `statements_` is declared after
// `connection_` and so is destroyed first.
void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& file) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  // Owned before the check, since a failed open usually leaves a connection too, which carries the
  // error message and has to be closed.
  connection_.reset(connection);
  Expect(result == SQLITE_OK);
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
  // A commit survives a kill, and a power cut costs at most the last whole requests.
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
}

Database::Row Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
  // Stopping after one row is enough even for an insert with RETURNING, which makes its changes
  // before it gives the first row.
  std::vector<Row> rows = Step(Prepared(sql, parameters), 1);
  return rows.empty() ? Row() : std::move(rows.front());
}

std::vector<Database::Row> Database::Rows(const char* sql, std::initializer_list<Parameter> parameters) {
  return Step(Prepared(sql, parameters), SIZE_MAX);
}

std::vector<Database::Row> Database::Step(sqlite3_stmt* statement, std::size_t most) {
  std::vector<Row> rows;
  while (rows.size() < most && sqlite3_step(statement) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // NULL becomes an empty text, so a caller cannot tell the two apart.
      row.emplace_back(text ? text : "");
    }
  }
  Expect(sqlite3_reset(statement) == SQLITE_OK);  // also reports a failed step
  return rows;
}

void Database::RollBack() noexcept {
  // Autocommit is on outside a transaction, so this does nothing after a commit. `Run` would not
  // do here, because it can throw.
  if (!sqlite3_get_autocommit(connection_.get()))
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

int Database::Checkpoint() {
  int logged = 0;
  int copied = 0;
  const int result = sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
  Expect(result == SQLITE_OK || result == SQLITE_BUSY);  // busy: another connection is at it
  return logged;
}

void Database::CheckpointAt(int pages) { Expect(sqlite3_wal_autocheckpoint(connection_.get(), pages) == SQLITE_OK); }

sqlite3_stmt* Database::Prepared(const char* sql, std::initializer_list<Parameter> parameters) {
  // The key is a view of the caller's text, not a copy, which is why the text must be a literal.
  // Equal texts share one statement.
  auto& kept = statements_[sql];
  if (!kept) {
    sqlite3_stmt* statement = nullptr;
    Expect(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    kept.reset(statement);
  }
  int index = 0;
  for (const Parameter& parameter : parameters) {
    // SQLite counts parameters from 1. A reset keeps old bindings, so every call has to pass all
    // of them.
    Expect(std::visit([&](auto value) { return Bind(kept.get(), ++index, value); }, parameter) == SQLITE_OK);
  }
  return kept.get();
}

void Database::Expect(bool succeeded) const {
  if (!succeeded) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection_.get()));
}

}  // namespace orchard::server
