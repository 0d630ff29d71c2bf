/*
 * Runs an HTTP server on loopback that hands requests to the origin and then, for paths a test has
 * chosen, swaps the answer for a made-up gateway page. SpoilWithPage files such an order under the
 * path without its "/api/" prefix, Pass uses it up on the server's threads, and Spoiled reads the
 * tally. The orders are shared between those threads and the test's own, so all three methods take
 * the mutex.
 */
#include "support/gateway.h"

#include <httplib.h>

#include <map>
#include <mutex>

#include "support/pass_on.h"

namespace orchard {
namespace {

constexpr const char* kApi = "/api/";

struct Spoiling {
  int status = 0;
  std::string body;
  const char* type = "text/html";
  int left = 0;
  int done = 0;
};

const char* ReasonOf(int status) {
  return status == 502   ? "Bad Gateway"
         : status == 503 ? "Service Unavailable"
         : status == 504 ? "Gateway Time-out"
                         : "Error";
}

std::string PageOf(int status, Gateway::Page page = Gateway::Page::kHtml) {
  switch (page) {
    case Gateway::Page::kEmptyJson: return "{}";
    case Gateway::Page::kMessageJson: return R"({"message": "Endpoint request timed out"})";
    case Gateway::Page::kErrorJson: return std::string(R"({"error": ")") + ReasonOf(status) + R"("})";
    case Gateway::Page::kHtml: break;
  }
  const std::string title = std::to_string(status) + " " + ReasonOf(status);
  return "<html>\r\n<head><title>" + title + "</title></head>\r\n<body>\r\n<center><h1>" + title +
         "</h1></center>\r\n<hr><center>gateway</center>\r\n</body>\r\n</html>\r\n";
}

}  // namespace

struct Gateway::Server {
  explicit Server(std::string behind) : origin(std::move(behind)) {}

  void Pass(const httplib::Request& in, httplib::Response& out) {
    // The request goes out before the lock is taken, so a slow origin does not hold up other
    // requests. When the origin does not answer, a 504 page is sent and no order is used up.
    if (!PassOn(origin, in, out)) {
      out.status = 504;
      out.set_content(PageOf(504), "text/html");
      return;
    }
    const std::string path = in.path.starts_with(kApi) ? in.path.substr(std::string(kApi).size()) : in.path;
    const std::lock_guard lock(mutex);
    const auto spoiled = spoiling.find(path);
    if (spoiled == spoiling.end() || spoiled->second.left == 0) return;
    // With `left` at 2, two answers are spoiled and the third passes through; -1 is not counted
    // down and so stays in force.
    if (spoiled->second.left > 0) --spoiled->second.left;
    ++spoiled->second.done;
    out.status = spoiled->second.status;
    out.set_content(spoiled->second.body, spoiled->second.type);
  }

  std::string origin;
  mutable std::mutex mutex;
  std::map<std::string, Spoiling> spoiling;
  httplib::Server http;
  // Last, so that it starts once the rest is there and stops before the rest goes.
  Serving serving{http, [this](const httplib::Request& in, httplib::Response& out) { Pass(in, out); }, "the gateway"};
};

Gateway::Gateway(std::string origin) : server_(std::make_unique<Server>(std::move(origin))) {}

// Defined here because unique_ptr can destroy Server only where that type is complete.
Gateway::~Gateway() = default;

std::string Gateway::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(server_->serving.Port()) + kApi; }

void Gateway::SpoilWithPage(std::string path, int status, int times, Page page) {
  const std::lock_guard lock(server_->mutex);
  Spoiling& spoiling = server_->spoiling[std::move(path)];
  // A second order for a path replaces the remaining count instead of adding to it. The right-hand
  // side is built before the assignment, so the old `done` carries over; a new path starts at 0.
  spoiling = {.status = status,
              .body = PageOf(status, page),
              .type = page == Page::kHtml ? "text/html" : "application/json",
              .left = times,
              .done = spoiling.done};
}

int Gateway::Spoiled(const std::string& path) const {
  const std::lock_guard lock(server_->mutex);
  const auto spoiled = server_->spoiling.find(path);
  return spoiled == server_->spoiling.end() ? 0 : spoiled->second.done;
}

}  // namespace orchard
