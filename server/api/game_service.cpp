#include "server/api/game_service.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "server/accounts/secrets.h"
#include "server/api/handlers.h"

namespace orchard::server {

constexpr std::size_t kLargestCall = 64 << 10;
// Answers expire by the second; once a minute is soon enough to look again, since an expired answer is never given.
constexpr auto kPruneRest = std::chrono::seconds(60);
// Between full steps, so that requests get their turns.
constexpr auto kPrunePause = std::chrono::milliseconds(10);
// How often the log is copied into the database file, and how long it may grow before requests wait for the last of it
// to be copied, so that it starts afresh.
constexpr auto kCopyRest = std::chrono::milliseconds(100);
constexpr int kLongestLogPages = 4096;

GameService::GameService(const std::string& contentFolder, const std::string& dataFolder, unsigned seed)
    : catalogue(LoadCatalogue(contentFolder + "/server/catalogue")),
      assets_(contentFolder + "/server/assets"),
      accounts_(dataFolder),
      random_(seed),
      pruner_([this](std::stop_token stop) { PruneAnswers(std::move(stop)); }) {
  if (!accounts_.File().empty()) copier_ = std::jthread([this](std::stop_token stop) { CopyLog(std::move(stop)); });
}

Response GameService::AnswerCall(const Request& request, const std::string& origin) try {
  const Endpoint* endpoint = FindEndpoint(request.Name());
  if (!endpoint) return ErrorResponse(404, "unknown endpoint");
  if (request.method != "POST") return ErrorResponse(405, "only POST is allowed");
  if (request.body.size() > kLargestCall) return ErrorResponse(413, "oversized body");

  // A repeat of an action that was answered gets the same answer, and the action is not done again.
  const std::string& key = request.requestKey;
  // Before the slow checks, which may refuse it by now: a take-over whose answer was lost must still reach its device.
  if (endpoint->hashing != Hashing::None && !key.empty()) {
    std::optional<std::string> kept;
    Transact(
        [&](AccountStore& accounts, Time now) { kept = accounts.KeptAnswer(request.token, request.Name(), key, now); });
    if (kept) return {.body = std::move(*kept)};
  }
  const Secrets secrets = HashSecrets(*endpoint, request);
  Response response;
  Transact([&](AccountStore& accounts, Time now) {
    if (!key.empty()) {
      if (std::optional<std::string> kept = accounts.KeptAnswer(request.token, request.Name(), key, now)) {
        response.body = std::move(*kept);
        return;
      }
    }
    const Account stored = endpoint->access == Access::Account ? accounts.WithToken(request.token) : Account{};
    Account account = stored;
    account.previousTransferCodeHash.clear();  // the new device has its token, so the take-over is complete
    Call call{
        {catalogue, account, now, accounts.PresentsOf(account)}, request, accounts, assets_, origin, random_, secrets};
    call.language = LanguageOf(request.Field("lang").value_or(""));
    response.body = endpoint->handler(call).dump();
    if (account != stored) accounts.Save(account);
    if (!key.empty()) accounts.KeepAnswer(request.token, request.Name(), key, response.body, now);
  });
  return response;
} catch (const Refusal& refusal) {
  return ErrorResponse(static_cast<int>(refusal.status), refusal.what(), refusal.hour, refusal.wrongTries);
}

Secrets GameService::HashSecrets(const Endpoint& endpoint, const Request& request) {
  Secrets secrets;
  switch (endpoint.hashing) {
    case Hashing::None: break;
    case Hashing::NewCode: secrets.newCode = accounts_.NewCode(); break;
    case Hashing::NewPassword:
      // Only for a player who may set one.
      Transact([&](AccountStore& accounts, Time) { accounts.WithToken(request.token); });
      secrets.passwordHash = HashPassword(request.Field("password").value_or(""));
      break;
    case Hashing::TakeOver: CheckTakeOver(request, secrets); break;
  }
  return secrets;
}

namespace {

// Devices that the server cannot tell apart, since they send no token or one it does not know, share one count.
constexpr std::string_view kUnknownDevices = "unknown devices";

Refusal TooManyWrongCodes(int hours) { return {Status::Forbidden, "too many wrong codes", hours, true}; }

}  // namespace

// Throws for a client that has tried too many wrong codes of late, and for a wrong code or password. A try is counted
// before it is hashed and given back when it proves right, so that tries sent side by side are held back as strictly as
// tries one after another, and a try held back costs no slow hash.
void GameService::CheckTakeOver(const Request& request, Secrets& secrets) {
  const std::optional<std::string> code = request.Field("transferCode");
  const std::optional<std::string> password = request.Field("password");
  if (!code || !password) return;  // the handler says which is missing
  // A wrong try counts against the device that sent it: its token, where the server knows it, or else the count that
  // all other devices share. Anyone can register a token of their own, but a device that varies the code then waits
  // whatever it tries, and a device that keeps its token is not held up by strangers.
  std::string device;
  std::optional<int> wait;
  Transact([&](AccountStore& accounts, Time now) {
    device = accounts.KnowsToken(request.token) ? "token " + HashToken(request.token) : std::string(kUnknownDevices);
    wait = wrongCodes_.Take(accounts.Data(), device, now);
  });
  if (wait) throw TooManyWrongCodes(*wait);
  // It counts against the code tried too, whoever sends it, so that guesses at one account's password are limited
  // however many tokens the guesser registers. An unknown code counts as well, or the limit would tell which codes are
  // in use.
  secrets.transferCodeHash =
      wrongCodes_.CodeHash(*code, [this](const std::string& tried) { return accounts_.HashCode(tried); });
  const std::string codeCount = "code " + secrets.transferCodeHash;
  std::string stored;
  Transact([&](AccountStore& accounts, Time now) {
    wait = wrongCodes_.Take(accounts.Data(), codeCount, now);
    if (wait) return wrongCodes_.GiveBack(accounts.Data(), device, now);  // this try is not tested
    if (const std::optional<Account> account = accounts.WithTransferCodeHash(secrets.transferCodeHash)) {
      stored = account->passwordHash;
    }
  });
  if (wait) throw TooManyWrongCodes(*wait);
  if (!PasswordMatches(*password, stored)) throw WrongCodeOrPassword();
  Transact([&](AccountStore& accounts, Time now) {
    wrongCodes_.GiveBack(accounts.Data(), device, now);
    wrongCodes_.GiveBack(accounts.Data(), codeCount, now);
  });
  secrets.matchedPassword = stored;
  secrets.newCode = accounts_.NewCode();
}

Response GameService::AnswerDownload(const Request& request) const {
  const std::string_view name = request.Name();
  std::optional<std::string> bytes = assets_.Read(std::string(name.substr(name.find('/') + 1)));
  if (!bytes) return ErrorResponse(404, "unknown asset");
  return {.body = std::move(*bytes), .contentType = "application/octet-stream"};
}

void GameService::SetClock(std::function<Time()> clock) {
  {
    const std::scoped_lock lock(mutex_);
    clock_ = std::move(clock);
    clockAdvance_ = 0;
  }
  WakePruner();
}

void GameService::AdvanceClock(Time seconds) {
  {
    const std::scoped_lock lock(mutex_);
    clockAdvance_ += seconds;
  }
  WakePruner();
}

// Some answers may have expired with the clock.
void GameService::WakePruner() {
  {
    const std::scoped_lock lock(pruneMutex_);
    pruneDue_ = true;
  }
  pruneWake_.notify_all();
}

void GameService::PruneAnswers(std::stop_token stop) {
  while (!stop.stop_requested()) {
    int pruned = 0;
    try {
      Transact([&](AccountStore& accounts, Time now) { pruned = accounts.PruneAnswers(now, kPruneStep); });
    } catch (const std::exception& error) {
      // The next look tries again, and an expired answer is never given meanwhile.
      std::fprintf(stderr, "orchard-server: expired answers stay for now: %s\n", error.what());
    }
    std::unique_lock lock(pruneMutex_);
    pruneWake_.wait_for(lock, stop, pruned == kPruneStep ? kPrunePause : kPruneRest, [this] { return pruneDue_; });
    pruneDue_ = false;
  }
}

// A commit that copied the log itself would hold every request while the disk takes the pages, which costs more as
// the database grows. Here the pages are copied while requests go on; only those that came meanwhile are copied with
// requests held, now and then, since the log can start afresh only once every page in it is in the file.
void GameService::CopyLog(std::stop_token stop) {
  std::optional<Database> database;
  try {
    database.emplace(accounts_.File());
    const std::scoped_lock lock(mutex_);
    accounts_.LeaveCheckpointsToAnother();
  } catch (const std::exception& error) {
    // Commits go on copying the log themselves.
    std::fprintf(stderr, "orchard-server: the log is copied by the requests: %s\n", error.what());
    return;
  }
  while (!stop.stop_requested()) {
    try {
      if (database->Checkpoint() >= kLongestLogPages) {
        const std::scoped_lock lock(mutex_);
        database->Checkpoint();
      }
    } catch (const std::exception& error) {
      std::fprintf(stderr, "orchard-server: the log is not copied for now: %s\n", error.what());
    }
    std::unique_lock lock(copyMutex_);
    copyWake_.wait_for(lock, stop, kCopyRest, [] { return false; });
  }
}

void GameService::Transact(const std::function<void(AccountStore&, Time)>& work) {
  const std::scoped_lock lock(mutex_);
  Transaction transaction = accounts_.Begin();
  work(accounts_, clock_() + clockAdvance_);
  transaction.Commit();
}

}  // namespace orchard::server
