#include "server/api/game_service.h"

#include "server/accounts/secrets.h"
#include "server/api/handlers.h"

namespace orchard::server {

constexpr std::size_t kLargestCall = 64 << 10;

GameService::GameService(const std::string& contentFolder, const std::string& dataFolder, unsigned seed)
    : catalogue(LoadCatalogue(contentFolder + "/server/catalogue")),
      assets_(contentFolder + "/server/assets"),
      accounts_(dataFolder),
      random_(seed) {}

Response GameService::AnswerCall(const Request& request, const std::string& origin) try {
  const Endpoint* endpoint = FindEndpoint(request.Name());
  if (!endpoint) return ErrorResponse(404, "unknown endpoint");
  if (request.method != "POST") return ErrorResponse(405, "only POST is allowed");
  if (request.body.size() > kLargestCall) return ErrorResponse(413, "oversized body");

  const Secrets secrets = HashSecrets(*endpoint, request);
  Response response;
  // A repeat of an action that was answered gets the same answer, and the action is not done again.
  const std::string& key = request.requestKey;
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
    Call call{{catalogue, account, now}, request, accounts, assets_, origin, random_, secrets};
    call.language = LanguageOf(request.Field("lang").value_or(""));
    response.body = endpoint->handler(call).dump();
    if (account != stored) accounts.Save(account);
    if (!key.empty()) accounts.KeepAnswer(request.token, request.Name(), key, response.body, now);
  });
  return response;
} catch (const Refusal& refusal) {
  return ErrorResponse(static_cast<int>(refusal.status), refusal.what(), refusal.hour);
}

Secrets GameService::HashSecrets(const Endpoint& endpoint, const Request& request) {
  Secrets secrets;
  switch (endpoint.hashing) {
    case Hashing::None: break;
    case Hashing::NewCode: secrets.newCode = accounts_.NewCode(); break;
    case Hashing::NewPassword: secrets.passwordHash = HashPassword(request.Field("password").value_or("")); break;
    case Hashing::TakeOver: CheckTakeOver(request, secrets); break;
  }
  return secrets;
}

// Throws for a client that has tried too many wrong codes of late, and for a wrong code or password, which it counts.
void GameService::CheckTakeOver(const Request& request, Secrets& secrets) {
  const std::optional<std::string> code = request.Field("transferCode");
  const std::optional<std::string> password = request.Field("password");
  if (!code || !password) return;  // the handler says which is missing
  // A device has a token of its own from its registration; strangers share one count.
  std::string client;
  Time now = 0;
  Transact([&](AccountStore& accounts, Time time) {
    now = time;
    if (accounts.KnowsToken(request.token)) client = HashToken(request.token);
  });
  if (const std::optional<int> hours = wrongCodes_.HoursToWait(client, now)) {
    throw Refusal(Status::Forbidden, "too many wrong codes", hours);
  }
  secrets.transferCodeHash = accounts_.HashCode(*code);
  std::string stored;
  Transact([&](AccountStore& accounts, Time) {
    if (const std::optional<Account> account = accounts.WithTransferCodeHash(secrets.transferCodeHash)) {
      stored = account->passwordHash;
    }
  });
  if (!PasswordMatches(*password, stored)) {
    wrongCodes_.Count(client, now);
    throw WrongCodeOrPassword();
  }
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
  const std::scoped_lock lock(mutex_);
  clock_ = std::move(clock);
  clockAdvance_ = 0;
}

void GameService::AdvanceClock(Time seconds) {
  const std::scoped_lock lock(mutex_);
  clockAdvance_ += seconds;
}

void GameService::Transact(const std::function<void(AccountStore&, Time)>& work) {
  const std::scoped_lock lock(mutex_);
  Transaction transaction = accounts_.Begin();
  work(accounts_, clock_() + clockAdvance_);
  transaction.Commit();
}

}  // namespace orchard::server
