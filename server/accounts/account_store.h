// Keeps accounts and their tokens in SQLite.
#pragma once

#include <optional>
#include <string_view>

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

  // The answer given to a request with this key, by this token to this endpoint, within the last day. Answers are
  // sealed with the token and the key, which only the caller holds, since some of them carry a token of their own.
  std::optional<std::string> KeptAnswer(const std::string& token, std::string_view endpoint,
                                        const std::string& requestKey, Time now);
  void KeepAnswer(const std::string& token, std::string_view endpoint, const std::string& requestKey,
                  const std::string& body, Time now);

 private:
  void HashCodesKeptInTheClear();

  Database database_;
  std::string codeSalt_;
};

}  // namespace orchard::server
