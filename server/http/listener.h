// Listens on a loopback port, for as long as it lives, and hands every request to one route.
#pragma once

#include <memory>

#include "server/http/message.h"

namespace orchard::server {

class Listener {
 public:
  // Port 0 picks a free one. Throws when the port is taken. The route runs on one thread per connection. A connection
  // that sends nothing, or no more of its request, for `idleSeconds` is closed.
  Listener(int port, Route route, int idleSeconds = 30);
  // Breaks every open connection and waits for the routes under way.
  ~Listener();

  int Port() const;

 private:
  class Http;
  std::unique_ptr<Http> http_;
};

}  // namespace orchard::server
