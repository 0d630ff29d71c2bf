// Runs an HTTP server on a free loopback port for as long as a test.
#pragma once

#include <httplib.h>

#include <thread>

namespace orchard {

class LoopbackServer {
 public:
  // The server's routes must be in place.
  explicit LoopbackServer(httplib::Server& server) : server_(server) {
    server.set_tcp_nodelay(true).set_keep_alive_max_count(1);
    port_ = server.bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() { server_.stop(); }

  std::string Url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server& server_;
  int port_ = 0;
  std::jthread thread_;
};

}  // namespace orchard
