// What the fronts that tests put before the server share: handing a request on to the server behind and its answer
// back, and serving on loopback.
#pragma once

#include <functional>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace orchard {

// Hands `in` on to the server at `origin`, with the headers the game sends, and its answer back into `out`. False when
// the server did not answer.
bool PassOn(const std::string& origin, const httplib::Request& in, httplib::Response& out);

// Serves every GET and POST that reaches `http` through `handle`, on a free port of the loopback address and a thread
// of its own, until it is dropped. `what` names the front in the error of a port that cannot be had.
class Serving {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
  Serving(httplib::Server& http, const Handler& handle, const std::string& what);
  Serving(const Serving&) = delete;
  Serving& operator=(const Serving&) = delete;
  ~Serving();

  int Port() const { return port_; }

 private:
  httplib::Server& http_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace orchard
