// Keeps accounts and their tokens in SQLite.
#pragma once

#include <optional>
#include <string_view>

#include "server/accounts/account.h"
#include "server/accounts/database.h"
#include "server/accounts/present_box.h"

namespace orchard::server {

// How long a kept answer is given again: a day longer than the game may send an act again, counted on this clock.
constexpr Time kAnswersKeptFor = 31 * kDay;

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

  // The database's file; empty when the accounts live in memory.
  const std::string& File() const { return file_; }
  // From now on another connection to `File()` copies the log into it, and a commit does so only when that one falls
  // far behind.
  void LeaveCheckpointsToAnother() { database_.CheckpointAt(kCommitCheckpointPages); }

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

  PresentBox PresentsOf(const Account& account) { return {database_, account}; }

  // Marks the account's earlier tokens as moved.
  std::string IssueToken(const Account& account);

  // The answer given to a request with this key, by this token to this endpoint, within `kAnswersKeptFor`. Answers
  // are sealed with the token and the key, which only the caller holds, since some of them carry a token of their own.
  std::optional<std::string> KeptAnswer(const std::string& token, std::string_view endpoint,
                                        const std::string& requestKey, Time now);
  void KeepAnswer(const std::string& token, std::string_view endpoint, const std::string& requestKey,
                  const std::string& body, Time now);
  // Deletes at most `most` of the answers that are past keeping, the oldest first, and gives how many it deleted.
  int PruneAnswers(Time now, int most);

 private:
  void MovePresentsOutOfAccounts();
  void HashCodesKeptInTheClear();

  static constexpr int kCommitCheckpointPages = 10'000;

  std::string file_;
  Database database_;
  std::string codeSalt_;
};

}  // namespace orchard::server
