// Keeps accounts and their tokens in SQLite.
#pragma once

#include <optional>
#include <string_view>

#include "server/accounts/account.h"
#include "server/accounts/database.h"

namespace orchard::server {

// How long a kept answer is given again: as long as the game may send an act again.
constexpr Time kAnswersKeptFor = 30 * kDay;

// A new take-over code and its hash.
struct IssuedCode {
  std::string code;
  std::string hash;
};

class AccountStore {
 public:
  // Without a folder the accounts live in memory.
  explicit AccountStore(const std::string& folder);

  Transaction Begin() { return Transaction(database_); }
  // For tables kept beside the accounts, such as the counts of wrong take-over tries; inside a transaction.
  Database& Data() { return database_; }

  Account Create(Time now, const IssuedCode& code);
  void Save(const Account& account);

  // Refuses a token that is unknown or whose account has moved.
  Account WithToken(const std::string& token);
  // By the hash of its code or of its previous one.
  std::optional<Account> WithTransferCodeHash(const std::string& hash);
  bool KnowsToken(const std::string& token);
  std::optional<Account> WithID(int id);
  std::optional<Account> Newest();

  // These two are slow, and need no transaction.
  std::string HashCode(const std::string& transferCode) const;
  IssuedCode NewCode() const;

  // Marks the account's earlier tokens as moved.
  std::string IssueToken(const Account& account);

  // The answer given to a request with this key, by this token to this endpoint, within `kAnswersKeptFor`. Answers
  // are sealed with the token and the key, which only the caller holds, since some of them carry a token of their own.
  std::optional<std::string> KeptAnswer(const std::string& token, std::string_view endpoint,
                                        const std::string& requestKey, Time now);
  void KeepAnswer(const std::string& token, std::string_view endpoint, const std::string& requestKey,
                  const std::string& body, Time now);

 private:
  void HashCodesKeptInTheClear();

  Database database_;
  std::string codeSalt_;
  Time prunedAt_ = 0;
};

}  // namespace orchard::server
