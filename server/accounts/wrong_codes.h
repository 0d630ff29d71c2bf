// Counts wrong take-over codes and passwords by who sent them and by what they tried, so that nobody can try them
// without end. Safe to use from any thread.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/base/time.h"

namespace orchard::server {

class WrongCodes {
 public:
  // So many within an hour of the first, and the client waits for the rest of that hour.
  static constexpr int kMost = 5;
  static constexpr Time kWindow = kHour;

  // The whole hours until tries that count against `count` may be made again; absent when they may now.
  std::optional<int> HoursToWait(const std::string& count, Time now);
  void Count(const std::string& count, Time now);

 private:
  struct Tries {
    Time since = 0;
    int count = 0;
  };

  std::mutex mutex_;
  std::map<std::string, Tries> tries_;
};

}  // namespace orchard::server
