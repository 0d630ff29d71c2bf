// The game's online service: answers API calls, one transaction each, and serves the downloadable files.
#pragma once

#include <functional>
#include <mutex>
#include <random>
#include <unordered_map>

#include "server/accounts/account_store.h"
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
  // The slow hash of a code, made once for each code tried of late.
  std::string HashOfCode(const std::string& code);

  const AssetFolder assets_;
  std::mutex mutex_;
  AccountStore accounts_;
  std::function<Time()> clock_ = SystemTime;
  Time clockAdvance_ = 0;
  std::mt19937 random_;
  // The slow hashes of codes, by a fast digest of each, for as long as the server runs.
  std::mutex codeHashesMutex_;
  std::unordered_map<std::string, std::string> codeHashes_;
};

}  // namespace orchard::server
