// Stands between the listener and the routes: records requests and applies injected faults.
#pragma once

#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>

#include "server/http/fault.h"
#include "server/http/message.h"

namespace orchard::server {

// Patterns are request names; a final "*" matches any rest. Safe to use from any thread.
class Traffic {
 public:
  // An empty `logFile` writes no log.
  Traffic(bool keepRequests, const std::string& logFile);

  Response Pass(const Request& request, const Route& route);

  std::vector<Request> Requests(std::string_view pattern) const;
  void ClearRequests();

  void Inject(std::string pattern, Fault fault, int times);
  void ClearFaults();
  // While closed, stalled requests are dropped without acting.
  void SetOpen(bool open);

 private:
  struct PlannedFault {
    std::string pattern;
    Fault fault;
    int times;
  };

  void Record(const Request& request);
  std::optional<Fault> TakeFault(const Request& request);

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool keepRequests_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> log_;
  std::vector<Request> requests_;
  std::vector<PlannedFault> faults_;
  int clearings_ = 0;
  bool open_ = true;
};

}  // namespace orchard::server
