/*
 * Keeps each account as one JSON document in a SQLite row, with the hashes of its transfer codes
 * in columns beside it so that they can be searched. Tokens, kept answers, presents and the salt
 * for codes have tables of their own. The constructor creates the tables and converts older rows
 * before any other method can run. After that, lookups end in `Decode` and changes in `Save`,
 * which replaces the whole document, so reading, changing and saving belong in one transaction, or
 * a change made in between is lost.
 */
#include "server/accounts/account_store.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "server/accounts/secrets.h"
#include "server/base/refusal.h"

namespace orchard::server {

// A field that is missing from a stored document takes its default, so a new field needs no
// conversion of old rows, while a renamed one loses its stored value at the next save.
// `Account::transferCode` is left out on purpose of the list below: what is not listed is not
// written.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Outcome, clearPresent, rewardPresents, stills, tip, firstEnding)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Progress, lastScenario, startedScenario, storyPoints, missionPoints,
                                                lastOutcome)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Present, id, gift, sentAt, receivedAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CheckResult, id, category, answers, resumeCount, takenAt, hearts, memo)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, id, createdAt, platform, firstName, lastName, birthday,
                                                transferCodeHash, previousTransferCodeHash, passwordHash, transferredAt,
                                                gems, hearts, fragments, adBlock, progress, lastStory, readRoutes,
                                                ownedSideStories, readSideStories, heardVoices, joinedEvent, joinedAt,
                                                playedEvents, lastPresentID, givenOnce, storePurchases, tradedItems,
                                                prizes, loginDay, loginPresent, checks, checkCounts, paidChecks,
                                                checkUnderWay)

namespace {

std::string DatabaseFile(const std::string& folder) {
  // True only when the folder was made just now, so a folder that already existed keeps its
  // permissions.
  if (std::filesystem::create_directories(folder))
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  // Absolute, so that a later connection to `File()` finds the same file even if the working
  // directory has changed.
  return std::filesystem::absolute(folder) / "accounts.sqlite";
}

// What a kept answer is found by, and what it is sealed with.
std::string AnswerID(const std::string& token, std::string_view endpoint, const std::string& requestKey) {
  // The line breaks keep the parts apart: endpoint "ab" with key "c" and endpoint "a" with key
  // "bc" would otherwise run together into the same text.
  return HashToken(HashToken(token) + '\n' + std::string(endpoint) + '\n' + requestKey);
}
std::string AnswerSecret(const std::string& token, const std::string& requestKey) { return token + '\n' + requestKey; }

std::optional<Account> Decode(const Database::Row& row) {
  // The document must be the first column of the query. No row means no account, but a row whose
  // document is missing or malformed makes the parser throw.
  if (row.empty()) return std::nullopt;
  return nlohmann::json::parse(row.front()).get<Account>();
}

}  // namespace

// `file_` is declared before `database_`, so it is already set when the database is opened with
// it.
AccountStore::AccountStore(const std::string& folder)
    : file_(folder.empty() ? "" : DatabaseFile(folder)), database_(folder.empty() ? ":memory:" : file_) {
  // Tables and conversions succeed or fail together. The transaction takes the write lock at its
  // start, so two processes that open the same file convert it one after the other.
  Transaction transaction = Begin();
  database_.Run(
      "CREATE TABLE IF NOT EXISTS accounts "
      "(id INTEGER PRIMARY KEY AUTOINCREMENT, code TEXT UNIQUE, previous_code TEXT, state TEXT)");
  database_.Run(
      "CREATE TABLE IF NOT EXISTS tokens "
      "(hash TEXT PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts, moved INTEGER NOT NULL DEFAULT 0)");
  database_.Run("CREATE TABLE IF NOT EXISTS answers (id TEXT PRIMARY KEY, body TEXT NOT NULL, at INTEGER NOT NULL)");
  // So that old answers are found without reading every one.
  database_.Run("CREATE INDEX IF NOT EXISTS answers_by_time ON answers (at)");
  database_.Run("CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
  // Only the first opening of a database stores its salt; later ones make a new one that is
  // ignored. With another salt no stored code hash would match again. It must be read before the
  // codes are hashed below.
  database_.Run("INSERT OR IGNORE INTO secrets VALUES ('code salt', ?)", {NewSalt()});
  codeSalt_ = database_.Run("SELECT value FROM secrets WHERE name = 'code salt'").front();
  MovePresentsOutOfAccounts();  // before any account is read and saved again, which would leave them out
  HashCodesKeptInTheClear();
  transaction.Commit();
}

// Earlier versions kept the presents in the account's own record, which every request read and wrote whole.
void AccountStore::MovePresentsOutOfAccounts() {
  database_.Run(
      "CREATE TABLE IF NOT EXISTS presents (account INTEGER NOT NULL REFERENCES accounts, id INTEGER NOT NULL, "
      "gift TEXT NOT NULL, sent_at INTEGER NOT NULL, received_at INTEGER NOT NULL, PRIMARY KEY (account, id)) "
      "WITHOUT ROWID");
  // So that the received ones that are due to go are found without reading the others.
  database_.Run("CREATE INDEX IF NOT EXISTS presents_by_receipt ON presents (account, received_at)");
  // Gives one row for each element of an account's `presents` array. Accounts without the array
  // give none, so a later start copies nothing, and a present that is already in the table is
  // skipped.
  database_.Run(
      "INSERT OR IGNORE INTO presents SELECT accounts.id, json_extract(present.value, '$.id'), "
      "coalesce(json_extract(present.value, '$.gift'), ''), coalesce(json_extract(present.value, '$.sentAt'), 0), "
      "coalesce(json_extract(present.value, '$.receivedAt'), 0) "
      "FROM accounts, json_each(accounts.state, '$.presents') AS present WHERE json_valid(accounts.state)");
  // Only after the copy above, since this removes its source.
  database_.Run(
      "UPDATE accounts SET state = json_remove(state, '$.presents') "
      "WHERE json_valid(state) AND json_type(state, '$.presents') IS NOT NULL");
}

// Earlier versions kept the codes themselves.
void AccountStore::HashCodesKeptInTheClear() {
  while (true) {
    // Finds one code that is not as long as a hash, which works because a hash's length does not
    // depend on the code. Saving replaces that code with its hash, so the row is not found again
    // and the loop comes to an end.
    const Database::Row row =
        database_.Run("SELECT state, code, coalesce(previous_code, '') FROM accounts WHERE length(code) <> ? LIMIT 1",
                      {static_cast<std::int64_t>(HashCode("").size())});
    std::optional<Account> account = Decode(row);
    if (!account) return;
    account->transferCodeHash = HashCode(row[1]);
    // No previous code stays empty instead of becoming the hash of an empty text.
    account->previousTransferCodeHash = row[2].empty() ? "" : HashCode(row[2]);
    Save(*account);
  }
}

Account AccountStore::Create(Time now, const IssuedCode& code) {
  // The row comes first because the database chooses the id. Until `Save` fills it in, it has
  // neither code nor document, so both steps belong in one transaction.
  const int id = std::stoi(database_.Run("INSERT INTO accounts DEFAULT VALUES RETURNING id").front());
  Account account{.id = id, .createdAt = now, .transferCode = code.code, .transferCodeHash = code.hash};
  Save(account);
  return account;
}

// Writes the hashes into the columns as well as into the document, so the two agree. An id without
// a row changes nothing and raises no error, while a code hash that another account has throws.
void AccountStore::Save(const Account& account) {
  database_.Run(
      "UPDATE accounts SET code = ?, previous_code = NULLIF(?, ''), state = ? WHERE id = ?",
      {account.transferCodeHash, account.previousTransferCodeHash, nlohmann::json(account).dump(), account.id});
}

Account AccountStore::WithToken(const std::string& token) {
  const Database::Row row =
      database_.Run("SELECT state, moved FROM tokens JOIN accounts ON id = account WHERE hash = ?", {HashToken(token)});
  // The game knows these very words.
  if (row.empty()) throw Refusal(Status::Unauthorized, "unknown token");
  // Columns arrive as text, hence the comparison with "0".
  if (row.back() != "0") throw Refusal(Status::Unauthorized, "auth error");
  return *Decode(row);
}

std::optional<Account> AccountStore::WithTransferCodeHash(const std::string& hash) {
  // An empty hash stands for no code and must not match an account that has none.
  if (hash.empty()) return std::nullopt;
  return Decode(database_.Run("SELECT state FROM accounts WHERE code = ?1 OR previous_code = ?1", {hash}));
}

bool AccountStore::KnowsToken(const std::string& token) {
  // Also true for a token that has moved, which `WithToken` refuses.
  return !database_.Run("SELECT 1 FROM tokens WHERE hash = ?", {HashToken(token)}).empty();
}

std::string AccountStore::HashCode(const std::string& transferCode) const {
  return HashTransferCode(transferCode, codeSalt_);
}

IssuedCode AccountStore::NewCode() const {
  std::string code = NewTransferCode();
  return {code, HashCode(code)};
}

std::optional<Account> AccountStore::WithID(int id) {
  return Decode(database_.Run("SELECT state FROM accounts WHERE id = ?", {id}));
}

std::optional<Account> AccountStore::Newest() {
  return Decode(database_.Run("SELECT state FROM accounts ORDER BY id DESC LIMIT 1"));
}

std::string AccountStore::IssueToken(const Account& account) {
  std::string token = NewToken();
  // Must come before the insert, or the new token would be marked as moved too. Only its hash is
  // stored, so the returned text is the one chance to pass it on.
  database_.Run("UPDATE tokens SET moved = 1 WHERE account = ?", {account.id});
  database_.Run("INSERT INTO tokens (hash, account) VALUES (?, ?)", {HashToken(token), account.id});
  return token;
}

std::optional<std::string> AccountStore::KeptAnswer(const std::string& token, std::string_view endpoint,
                                                    const std::string& requestKey, Time now) {
  // With 31 days of keeping, at day 40 an answer from exactly day 9 is no longer given, and a
  // later one is.
  const Database::Row row = database_.Run("SELECT body FROM answers WHERE id = ? AND at > ?",
                                          {AnswerID(token, endpoint, requestKey), now - kAnswersKeptFor});
  if (row.empty()) return std::nullopt;
  return Unseal(row.front(), AnswerSecret(token, requestKey));
}

void AccountStore::KeepAnswer(const std::string& token, std::string_view endpoint, const std::string& requestKey,
                              const std::string& body, Time now) {
  database_.Run("INSERT OR REPLACE INTO answers VALUES (?, ?, ?)",
                {AnswerID(token, endpoint, requestKey), Seal(body, AnswerSecret(token, requestKey)), now});
}

int AccountStore::PruneAnswers(Time now, int most) {
  // The bound is the exact opposite of the one in `KeptAnswer`, so no answer that could still be
  // given is deleted.
  database_.Run("DELETE FROM answers WHERE rowid IN (SELECT rowid FROM answers WHERE at <= ? ORDER BY at LIMIT ?)",
                {now - kAnswersKeptFor, most});
  // Counts the rows of the latest change on this connection, so no other statement may come
  // between.
  return std::stoi(database_.Run("SELECT changes()").front());
}

}  // namespace orchard::server
