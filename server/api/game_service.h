// The game's online service: answers API calls, one transaction each, and serves the downloadable files.
#pragma once

#include <functional>
#include <mutex>
#include <random>

#include "server/accounts/account_store.h"
#include "server/accounts/wrong_codes.h"
#include "server/catalogue/asset_folder.h"
#include "server/http/message.h"
#include "server/rules/player.h"

namespace orchard::server {

// Safe to use from any thread.
struct Endpoint;
struct Secrets;

class GameService {
 public:
  GameService(const std::string& contentFolder, const std::string& dataFolder, unsigned seed);

  // `origin` is what the addresses of the downloadable files begin with.
  Response AnswerCall(const Request& request, const std::string& origin);
  Response AnswerDownload(const Request& request) const;

  void SetClock(std::function<Time()> clock);
  void AdvanceClock(Time seconds);
  // Runs `work` as one transaction, as if it were a request.
  void Transact(const std::function<void(AccountStore& accounts, Time now)>& work);

  const Catalogue catalogue;

 private:
  // Outside the lock, but for short looks into the store.
  Secrets HashSecrets(const Endpoint& endpoint, const Request& request);
  void CheckTakeOver(const Request& request, Secrets& secrets);

  const AssetFolder assets_;
  WrongCodes wrongCodes_;
  std::mutex mutex_;
  AccountStore accounts_;
  std::function<Time()> clock_ = SystemTime;
  Time clockAdvance_ = 0;
  std::mt19937 random_;
};

}  // namespace orchard::server
