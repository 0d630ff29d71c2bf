#include "server/http/listener.h"

#include <httplib.h>

#include <poll.h>

#include <charconv>
#include <chrono>
#include <future>
#include <list>
#include <mutex>
#include <set>
#include <thread>

#include "server/http/head.h"

namespace orchard::server {
namespace {

constexpr auto kLoopback = "127.0.0.1";

// A blocking socket, read through a buffer because the library asks for its headers byte by byte. From its first byte,
// a request must arrive whole within the idle limit: a client that sends a byte now and then would otherwise hold its
// thread for good. It keeps the head of each request as it was sent, since the library drops some header lines (one
// with an empty value, one that does not end in CRLF) and reads others differently from a front that passed it on.
class Connection : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  Connection(socket_t socket, Clock::duration limit) : socket_(socket), limit_(limit) {}

  // Before each request of the connection; the wait for one is bounded by the socket's own time-out.
  void NextRequest() {
    deadline_ = Clock::time_point::max();
    if (!unread_.empty()) deadline_ = Clock::now() + limit_;
    head_.clear();
    headWhole_ = false;
    sent = {};
    answered = false;
  }

  // The request line and the header lines as sent, each with its line end, once the blank line after them is read.
  std::optional<std::string_view> Head() const {
    if (!headWhole_) return std::nullopt;
    return head_;
  }
  bool HeadTooLarge() const { return !headWhole_ && head_.size() >= kLargestHead; }

  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  socket_t socket() const override { return socket_; }
  void get_remote_ip_and_port(std::string& ip, int&) const override { ip = kLoopback; }
  void get_local_ip_and_port(std::string& ip, int&) const override { ip = kLoopback; }
  ssize_t write(const char* bytes, std::size_t size) override { return send(socket_, bytes, size, MSG_NOSIGNAL); }

  ssize_t read(char* bytes, std::size_t size) override {
    if (unread_.empty()) {
      if (deadline_ != Clock::time_point::max()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
        pollfd ready{.fd = socket_, .events = POLLIN};
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0) return -1;
      }
      const ssize_t received = recv(socket_, buffer_.data(), buffer_.size(), 0);
      if (received <= 0) return received;
      unread_ = {buffer_.data(), static_cast<std::size_t>(received)};
      if (deadline_ == Clock::time_point::max()) deadline_ = Clock::now() + limit_;
    }
    // The library reads a head a byte at a time, and no further than its blank line.
    if (!headWhole_) {
      if (head_.size() >= kLargestHead) return -1;
      size = 1;
    }
    const std::size_t copied = unread_.copy(bytes, size);
    unread_.remove_prefix(copied);
    if (!headWhole_) {
      head_.append(bytes, copied);
      headWhole_ = head_.ends_with("\n\r\n") && head_.find('\n') + 1 < head_.size();
    }
    return static_cast<ssize_t>(copied);
  }

  // The head, once it has been found sound.
  SentHead sent;
  // Whether one of the server's own handlers made the answer, rather than the library.
  bool answered = false;
  // Whether the connection is to be closed after this answer.
  bool closing = false;

 private:
  socket_t socket_;
  Clock::duration limit_;
  Clock::time_point deadline_ = Clock::time_point::max();
  std::array<char, 16 << 10> buffer_;
  std::string_view unread_;
  std::string head_;
  bool headWhole_ = false;
};

// Set on the thread that serves a connection while that connection is only to be told that the server is busy.
thread_local bool refusing = false;
// The connection that this thread serves.
thread_local Connection* serving = nullptr;

// A fixed pool would let a few idle connections starve the others.
class ThreadPerConnection : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> serve) override {
    threads_.remove_if(
        [](auto& thread) { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    auto task = std::make_shared<std::function<void()>>(std::move(serve));
    try {
      threads_.push_back(std::async(std::launch::async, [task] { (*task)(); }));
    } catch (const std::exception& error) {
      // Out of threads or memory: this connection is refused here, at once, and the others go on.
      std::fprintf(stderr, "orchard-server: a connection is refused: %s\n", error.what());
      refusing = true;
      (*task)();
      refusing = false;
    }
  }
  void shutdown() override { threads_.clear(); }

 private:
  std::list<std::future<void>> threads_;
};

Request HeadOf(const httplib::Request& http) {
  const SentHead& sent = serving->sent;
  return {.method = http.method,
          .path = http.path,
          .token = http.get_header_value("X-USER-TOKEN"),
          .requestKey = http.get_header_value("X-REQUEST-KEY"),
          .host = sent.Value("Host"),
          .origin = sent.Value("Origin"),
          .referer = sent.Value("Referer"),
          .fetchSite = sent.Value("Sec-Fetch-Site"),
          .contentType = http.get_header_value("Content-Type"),
          .calledOrigin = CalledOrigin(http.get_header_value("X-Forwarded-Proto"),
                                       http.get_header_value("X-Forwarded-Host"), sent.Value("Host"))};
}

void SendClosing(const Response& refusal, httplib::Response& out) {
  out.status = refusal.status;
  out.set_content(refusal.body, refusal.contentType);
  out.set_header("Connection", "close");
  serving->closing = true;
}

// Before the library reads a body: answers at once a head that it would read loosely, or wait for in vain, and one
// that `screen` refuses.
httplib::Server::HandlerResponse RefuseUnsoundHead(const Screen& screen, const httplib::Request& in,
                                                   httplib::Response& out) {
  Connection& connection = *serving;
  const std::optional<std::string_view> head = connection.Head();
  std::optional<Response> refusal = head ? RefusalOfHead(*head, connection.sent) : ErrorResponse(400, "malformed head");
  if (!refusal && screen) refusal = screen(HeadOf(in));
  if (!refusal) return httplib::Server::HandlerResponse::Unhandled;
  connection.answered = true;
  SendClosing(*refusal, out);
  return httplib::Server::HandlerResponse::Handled;
}

// A request that the library refused itself, before any handler of the server's saw it: where it ended cannot be
// known, so nothing after it on the connection is read.
httplib::Server::HandlerResponse RefuseAsTheLibraryDid(const httplib::Request&, httplib::Response& out) {
  Connection& connection = *serving;
  if (connection.answered) return httplib::Server::HandlerResponse::Unhandled;
  // It routes none but GET, HEAD, POST and PUT, and finds none for another method.
  if (out.status == 404) out.status = 405;
  if (connection.HeadTooLarge()) out.status = 431;
  const char* errors = out.status == 405   ? "method not allowed"
                       : out.status == 413 ? "oversized body"
                       : out.status == 414 ? "oversized path"
                       : out.status == 416 ? "unreadable range"
                       : out.status == 431 ? "oversized head"
                                           : "malformed request";
  SendClosing(ErrorResponse(out.status, errors), out);
  return httplib::Server::HandlerResponse::Handled;
}

// These give 0 when the whole body was read, else the status that refuses it.
int ReadParts(const httplib::ContentReader& reader, Request& request) {
  std::size_t total = 0;  // a chunked body declares no length for the library to check
  const bool whole = reader(
      [&](const httplib::MultipartFormData& part) {
        request.fields.emplace_back(part.name, "");
        if (!part.filename.empty()) request.attachments.push_back({part.name, part.filename, part.content_type});
        return true;
      },
      [&](const char* bytes, std::size_t size) {
        request.fields.back().second.append(bytes, size);
        return (total += size) <= kLargestBody;
      });
  return whole ? 0 : total > kLargestBody ? 413 : 400;
}

// The library's own form parser loses the order of fields and their repeats.
int ReadBody(const httplib::ContentReader& reader, Request& request) {
  const bool whole = reader([&](const char* bytes, std::size_t size) {
    request.body.append(bytes, size);
    return request.body.size() <= kLargestBody;
  });
  if (request.contentType.starts_with("application/x-www-form-urlencoded")) request.fields = ParseForm(request.body);
  return whole ? 0 : request.body.size() > kLargestBody ? 413 : 400;
}

void Send(Response response, httplib::Response& http) {
  http.status = response.status;
  if (!response.cutShort) return http.set_content(response.body, response.contentType);
  const std::size_t promised = response.body.size() + 1;
  http.set_content_provider(promised, response.contentType,
                            [body = std::move(response.body)](std::size_t, std::size_t, httplib::DataSink& sink) {
                              sink.write(body.data(), body.size() / 2);
                              return false;
                            });
}

}  // namespace

class Listener::Http : public httplib::Server {
 public:
  Http(int wantedPort, Route route, int idleSeconds, Screen screen)
      : route_(std::move(route)), screen_(std::move(screen)), idle_(std::chrono::seconds(idleSeconds)) {
    Configure(idleSeconds);
    port = wantedPort == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, wantedPort) ? wantedPort : -1;
    if (port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(wantedPort));
    ::listen(svr_sock_, SOMAXCONN);  // the library's backlog is shorter than the game's ten downloads
    acceptor_ = std::thread([this] { listen_after_bind(); });
  }

  ~Http() override {
    const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
    shutdown(listening, SHUT_RDWR);
    {
      const std::scoped_lock lock(mutex_);
      for (const socket_t socket : open_) shutdown(socket, SHUT_RDWR);
    }
    acceptor_.join();
    close(listening);
  }

  int port = 0;

 private:
  void Configure(int idleSeconds) {
    new_task_queue = [] { return std::make_unique<ThreadPerConnection>().release(); };
    set_tcp_nodelay(true);
    // A connection that sends nothing, or stops halfway through a request, holds a thread until then.
    set_keep_alive_timeout(idleSeconds);
    set_read_timeout(std::chrono::seconds(idleSeconds));
    set_write_timeout(std::chrono::seconds(idleSeconds));
    set_payload_max_length(kLargestBody);
    // The library's default would let a second server share the port.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    set_pre_routing_handler(std::bind_front(RefuseUnsoundHead, std::cref(screen_)));
    set_error_handler(HandlerWithResponse(RefuseAsTheLibraryDid));
    const HandlerWithContentReader withBody = std::bind_front(&Http::AnswerWithBody, this);
    Get(".*", [this](const httplib::Request& in, httplib::Response& out) { Answer(HeadOf(in), out); });
    Post(".*", withBody);
    Put(".*", withBody);
  }

  void AnswerWithBody(const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& reader) {
    serving->answered = true;
    Request request = HeadOf(in);
    const int refused = in.is_multipart_form_data() ? ReadParts(reader, request) : ReadBody(reader, request);
    if (refused == 0) return Answer(request, out);
    // The rest of the body stays unread, so no request can follow it on this connection.
    const bool oversized = refused == 413 || out.status == 413;
    SendClosing(ErrorResponse(oversized ? 413 : 400, oversized ? "oversized body" : "unreadable body"), out);
  }

  void Answer(const Request& request, httplib::Response& out) {
    serving->answered = true;
    try {
      Send(route_(request), out);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "orchard-server: %s: %s\n", UrlEncode(request.path).c_str(), error.what());
      Send(ErrorResponse(500, "server error"), out);
    }
  }

  // Replaces the library's loop, which polls idle connections and makes a stop wait for them.
  bool process_and_close_socket(socket_t socket) override {
    std::unique_lock lock(mutex_);
    open_.insert(socket);
    lock.unlock();
    Connection connection(socket, idle_);
    if (refusing) {
      constexpr std::string_view kBusy =
          "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: 24\r\n"
          "Connection: close\r\n\r\n{\"errors\":\"server busy\"}";
      connection.write(kBusy.data(), kBusy.size());
    }
    bool closed = refusing;
    serving = &connection;
    while (svr_sock_ != INVALID_SOCKET && !closed && !connection.closing) {
      connection.NextRequest();
      if (!process_request(connection, false, closed, nullptr)) break;
    }
    serving = nullptr;
    lock.lock();
    open_.erase(socket);
    return close(socket) == 0;
  }

  Route route_;
  Screen screen_;
  const std::chrono::seconds idle_;
  std::mutex mutex_;
  std::set<socket_t> open_;
  std::thread acceptor_;
};

Listener::Listener(int port, Route route, int idleSeconds, Screen screen)
    : http_(std::make_unique<Http>(port, std::move(route), idleSeconds, std::move(screen))) {}
Listener::~Listener() = default;

int Listener::Port() const { return http_->port; }

}  // namespace orchard::server
