// Keeps accounts and their tokens in SQLite.
#pragma once

#include <optional>

#include "server/accounts/account.h"
#include "server/accounts/database.h"

namespace orchard::server {

class AccountStore {
 public:
  // Without a folder the accounts live in memory.
  explicit AccountStore(const std::string& folder);

  Transaction Begin() { return Transaction(database_); }

  Account Create(Time now);
  void Save(const Account& account);

  // Refuses a token that is unknown or whose account has moved.
  Account WithToken(const std::string& token);
  std::optional<Account> WithTransferCode(const std::string& code);
  std::optional<Account> WithID(int id);
  std::optional<Account> Newest();

  std::string HashCode(const std::string& transferCode) const;

  // Marks the account's earlier tokens as moved.
  std::string IssueToken(const Account& account);

 private:
  void HashCodesKeptInTheClear();

  Database database_;
  std::string codeSalt_;
};

}  // namespace orchard::server
