// A web host on loopback that sends a large file in small pieces, without holding it in memory, and holds back its
// second half until the test lets it go, so that a download can be seen half done.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace orchard {

// A single thread answers clients one after another; a further client waits in the listen queue
// until the current one is finished. The test's thread steers it only through the two atomic
// flags.
class StreamingHost {
 public:
  explicit StreamingHost(int64_t size) : size_(size) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("the streaming host has no socket");
    // Port 0 lets the system pick a free port, which getsockname reads back below for Url.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      // The destructor does not run when a constructor throws, so the socket is closed here.
      close(listener_);
      throw std::runtime_error("the streaming host cannot bind");
    }
    listen(listener_, 8);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::jthread([this] { Serve(); });
  }
  ~StreamingHost() {
    // The order matters: the flag ends a transfer that is being held back, shutdown wakes a
    // blocked accept, and the socket is closed only after the thread that uses it has ended.
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/big"; }
  void Release() { released_ = true; }

 private:
  void Serve() {
    // The close sits in the loop's step, so continue and break inside the body still reach it.
    for (int client; !stopping_ && (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) {
      std::string request(4096, '\0');
      // Reads up to the blank line that ends the headers, or until the buffer is full or the
      // client is gone; the answer is the same whatever was asked.
      for (size_t got = 0; request.find("\r\n\r\n") == std::string::npos;) {
        const ssize_t n = recv(client, request.data() + got, request.size() - got, 0);
        if (n <= 0) break;
        got += n;
        if (got == request.size()) break;
      }
      const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(size_) +
                               "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
      if (!SendAll(client, head)) continue;
      const std::string piece(std::size_t{64} * 1024, 'x');
      for (int64_t sent = 0; sent < size_ && !stopping_;) {
        // The hold begins at the first whole piece at or past the half: of 1000000 bytes, 524288
        // (8 pieces) go out before it waits.
        if (sent >= size_ / 2 && !released_) {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          continue;
        }
        const size_t n = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(piece.size()), size_ - sent));
        if (!SendAll(client, std::string_view(piece).substr(0, n))) break;
        sent += static_cast<int64_t>(n);
      }
    }
  }
  static bool SendAll(int client, std::string_view bytes) {
    while (!bytes.empty()) {
      // send may take only part of the bytes, so the rest is offered again. MSG_NOSIGNAL turns a
      // closed connection into an error instead of a signal that would end the test process.
      const ssize_t n = send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }

  const int64_t size_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::atomic<bool> released_ = false;
  std::jthread thread_;
};

}  // namespace orchard
