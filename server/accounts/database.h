// A thin wrapper of SQLite whose statements take parameters only. Errors are thrown.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace orchard::server {

class Database {
 public:
  using Parameter = std::variant<std::int64_t, std::string_view>;
  using Row = std::vector<std::string>;

  explicit Database(const std::string& file);

  // Runs one statement, which must be a literal, and gives its first row; empty when there is none.
  Row Run(const char* sql, std::initializer_list<Parameter> parameters = {});
  // The same, with every row.
  std::vector<Row> Rows(const char* sql, std::initializer_list<Parameter> parameters = {});
  // Abandons the open transaction, if there is one.
  void RollBack() noexcept;

  // Copies the changes in the log into the database file, as far as no other connection's transaction needs them, and
  // gives how many pages the log holds: it starts afresh at the next write once all of them are copied.
  int Checkpoint();
  // A commit copies the log itself once it holds this many pages.
  void CheckpointAt(int pages);

 private:
  sqlite3_stmt* Prepared(const char* sql, std::initializer_list<Parameter> parameters);
  // Steps through at most `most` rows.
  std::vector<Row> Step(sqlite3_stmt* statement, std::size_t most);
  void Expect(bool succeeded) const;

  struct Close {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  std::unique_ptr<sqlite3, Close> connection_;
  std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Close>> statements_;
};

// Undoes everything since its creation unless it is committed.
class Transaction {
 public:
  explicit Transaction(Database& database) : database_(database) { database_.Run("BEGIN IMMEDIATE"); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() { database_.RollBack(); }

  void Commit() { database_.Run("COMMIT"); }

 private:
  Database& database_;
};

}  // namespace orchard::server
