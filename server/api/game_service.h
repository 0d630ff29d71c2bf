// The game's online service: answers API calls, one transaction each, and serves the downloadable files.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <random>
#include <stop_token>
#include <thread>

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

  // How many answers past keeping go in one step, between requests. Answers are found by a hash, so each one deleted
  // changes a page of its own; a small step takes a few milliseconds, which is all that a request may wait for it.
  static constexpr int kPruneStep = 50;

  const Catalogue catalogue;

 private:
  // Outside the lock, but for short looks into the store.
  Secrets HashSecrets(const Endpoint& endpoint, const Request& request);
  void CheckTakeOver(const Request& request, Secrets& secrets);
  // Deletes the answers past keeping in small steps, on a thread of its own, until it is stopped.
  void PruneAnswers(std::stop_token stop);
  void WakePruner();
  // Copies the database's log into its file, on a connection and a thread of its own, until it is stopped.
  void CopyLog(std::stop_token stop);

  const AssetFolder assets_;
  WrongCodes wrongCodes_;
  std::mutex mutex_;
  AccountStore accounts_;
  std::function<Time()> clock_ = SystemTime;
  Time clockAdvance_ = 0;
  std::mt19937 random_;
  std::mutex pruneMutex_;
  std::condition_variable_any pruneWake_;
  bool pruneDue_ = false;  // the clock moved
  std::mutex copyMutex_;
  std::condition_variable_any copyWake_;
  // Last, so that they stop before the rest goes.
  std::jthread pruner_;
  std::jthread copier_;
};

}  // namespace orchard::server
