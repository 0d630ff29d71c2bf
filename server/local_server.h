// The whole server as one object on threads of its own, for the program and for tests that embed it.
#pragma once

#include <memory>

#include "server/account_editor.h"
#include "server/http/fault.h"
#include "server/http/message.h"

namespace orchard::server {

struct Catalogue;

// The built content, at "../../content" from the running program's folder.
std::string BuiltContentFolder();

struct ServerOptions {
  std::string contentFolder = BuiltContentFolder();
  std::string dataFolder;  // empty: accounts live in memory
  int port = 0;            // 0: a free one
  std::string requestLog;  // empty: none
  bool keepRequests = true;
  unsigned seed = 1;     // of gacha draws and mini games
  int idleSeconds = 30;  // before a silent or half-sent connection is closed
  // What the addresses of the downloadable files begin with ("https://example.org/game"). Empty: the scheme and host
  // that each client called.
  std::string publicUrl;
};

// A `pattern` is a request's name, such as "user/status" or "assets/bg01_android"; a final "*" matches any rest.
class LocalServer {
 public:
  // Is listening when it returns. Throws on a faulty catalogue or a taken port.
  explicit LocalServer(const ServerOptions& options = {});
  ~LocalServer();

  // Breaks every connection and refuses new ones, like a lost network. Accounts, requests and faults are kept.
  void Stop();
  // Listens again on the same port.
  void Start();

  std::string Origin() const;   // "http://127.0.0.1:8080"
  std::string BaseUrl() const;  // "http://127.0.0.1:8080/api/"

  // Serves every path that begins with `prefix` ("/editor/"); the latest match wins. Routes run on many threads. Like
  // every path, it is refused to a request that names another host or that a page of another site sent.
  void Mount(std::string prefix, Route route);

  // The clock is read on the server's threads.
  void SetClock(std::function<Time()> clock);
  void AdvanceClock(Time seconds);

  // In order of arrival, also those that met a fault; not those refused by their head, before their body was read.
  std::vector<Request> Requests(std::string_view pattern = "*") const;
  std::vector<std::string> RequestNames() const;
  void ClearRequests();

  // Faults for one request take their turns in the order given.
  void Inject(std::string pattern, Fault fault, int times = 1);
  // Also lets stalled requests go on.
  void ClearFaults();

  // Named, with no gems, no hearts, an empty present box and nothing read.
  AccountEditor CreateAccount();
  // The one that was created or registered last. Throws when there is none.
  AccountEditor NewestAccount();
  // Needs "server/catalogue/catalogue.h".
  const Catalogue& GetCatalogue() const;

 private:
  std::string FilesOrigin(const Request& request) const;

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace orchard::server
