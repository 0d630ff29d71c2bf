// The server of the prototype pages. It keeps nothing.
#pragma once

#include <mutex>
#include <random>

#include "server/http/message.h"

namespace orchard::server {

class PrototypeService {
 public:
  static constexpr const char* kPrefix = "/prototype/";

  explicit PrototypeService(unsigned seed) : random_(seed) {}

  Response Answer(const Request& request);

 private:
  Response Gacha(const Request& request);
  int DrawCard();

  std::mutex mutex_;
  std::mt19937 random_;
};

}  // namespace orchard::server
