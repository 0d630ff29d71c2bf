// Listens on a loopback port, for as long as it lives, and hands every request to one route.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "server/http/message.h"

namespace orchard::server {

// Sees a request before its body is read, with no body and no fields; the answer that it gives refuses the request.
using Screen = std::function<std::optional<Response>(const Request& head)>;

class Listener {
 public:
  // Port 0 picks a free one. Throws when the port is taken. The route runs on one thread per connection. A connection
  // that sends nothing, or no more of its request, for `idleSeconds` is closed, and so is one whose request is refused
  // by `screen`, by the listener itself or by the HTTP library.
  Listener(int port, Route route, int idleSeconds = 30, Screen screen = {});
  // Breaks every open connection and waits for the routes under way.
  ~Listener();

  int Port() const;

 private:
  class Http;
  std::unique_ptr<Http> http_;
};

}  // namespace orchard::server
