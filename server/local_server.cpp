/*
 * Ties the game, authoring and prototype services to one listener. A request is screened by its
 * head, matched to a mounted route and sent through Traffic, which may apply a fault before or
 * after the route runs. All of it lives in State, which the listener's threads use while the owner
 * calls in from outside. Start and Stop replace only the listener, so accounts, routes, recorded
 * requests and the port outlast a stop.
 */
#include "server/local_server.h"

#include <atomic>
#include <filesystem>
#include <ranges>

#include "server/api/game_service.h"
#include "server/authoring/authoring_service.h"
#include "server/http/listener.h"
#include "server/http/own_site.h"
#include "server/http/traffic.h"
#include "server/prototype/prototype_service.h"

namespace orchard::server {

namespace {

std::string WithoutFinalSlashes(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  return url;
}

}  // namespace

struct LocalServer::State {
  explicit State(const ServerOptions& options)
      : service(options.contentFolder, options.dataFolder, options.seed),
        authoring(options.contentFolder, options.dataFolder),
        prototype(options.seed),
        traffic(options.keepRequests, options.requestLog),
        port(options.port),
        publicUrl(WithoutFinalSlashes(options.publicUrl)),
        idleSeconds(options.idleSeconds) {}

  // Searches from the newest mount to the oldest, so a later "/api/user/" takes its paths away
  // from "/api/". The route is returned as a copy, so it runs without the mutex and a Mount
  // meanwhile can't pull it away.
  Route RouteFor(const Request& request) {
    const std::scoped_lock lock(mutex);
    for (const auto& [prefix, route] : routes | std::views::reverse) {
      if (request.path.starts_with(prefix)) return route;
    }
    return [](const Request&) { return ErrorResponse(404, "unknown path"); };
  }

  GameService service;
  AuthoringService authoring;
  PrototypeService prototype;
  Traffic traffic;
  // Atomic because Start stores it when the listener is already up and requests may be reading it.
  std::atomic<int> port;
  const std::string publicUrl;
  const int idleSeconds;
  std::mutex mutex;
  std::vector<std::pair<std::string, Route>> routes;
  // Empty while stopped. Declared last so that it is destroyed first, before the services and
  // routes that its threads use.
  std::optional<Listener> listener;
};

std::string BuiltContentFolder() {
  // Follows the program's own file, not the working directory: "/srv/build/bin/orchard-server"
  // gives "/srv/content". Throws when the link can't be read.
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../content").lexically_normal();
}

LocalServer::LocalServer(const ServerOptions& options) : state_(std::make_unique<State>(options)) {
  const std::string& publicUrl = state_->publicUrl;
  if (!publicUrl.empty() && !publicUrl.starts_with("http://") && !publicUrl.starts_with("https://")) {
    throw std::runtime_error("the public address is no http or https address: " + publicUrl);
  }
  // The routes keep `this`, which holds because the class can be neither copied nor moved. They
  // are mounted before Start, so the first request already finds them.
  Mount("/api/", [this](const Request& request) { return state_->service.AnswerCall(request, FilesOrigin(request)); });
  Mount("/assets/", [this](const Request& request) { return state_->service.AnswerDownload(request); });
  Mount(AuthoringService::kPrefix, [this](const Request& request) { return state_->authoring.Answer(request); });
  Mount(PrototypeService::kPrefix, [this](const Request& request) { return state_->prototype.Answer(request); });
  Start();
}

LocalServer::~LocalServer() { Stop(); }

// Closing the traffic comes first: destroying the listener waits for the routes under way, and a
// stalled request would keep it waiting for ever. For the same reason a route must not call this.
// A second call does nothing more.
void LocalServer::Stop() {
  state_->traffic.SetOpen(false);
  state_->listener.reset();
}

void LocalServer::Start() {
  if (state_->listener) return;
  // Opened before the listener exists, or the first requests could be dropped.
  state_->traffic.SetOpen(true);
  state_->listener.emplace(
      state_->port,
      [&state = *state_](const Request& request) { return state.traffic.Pass(request, state.RouteFor(request)); },
      state_->idleSeconds,
      // Every path asks who is calling first, before it reads a body.
      [&state = *state_](const Request& head) { return OwnSite(state.port, state.publicUrl).RefusalOf(head); });
  // Keeps the port that was picked for port 0, so that the next Start listens on the same one.
  state_->port = state_->listener->Port();
}

std::string LocalServer::Origin() const { return "http://127.0.0.1:" + std::to_string(state_->port); }
std::string LocalServer::BaseUrl() const { return Origin() + "/api/"; }

// The configured address wins, then the one the client called, then loopback.
std::string LocalServer::FilesOrigin(const Request& request) const {
  if (!state_->publicUrl.empty()) return state_->publicUrl;
  return request.calledOrigin.empty() ? Origin() : request.calledOrigin;
}

// May be called while requests are served. Mounting a prefix again hides the older route but
// doesn't remove it.
void LocalServer::Mount(std::string prefix, Route route) {
  const std::scoped_lock lock(state_->mutex);
  state_->routes.emplace_back(std::move(prefix), std::move(route));
}

void LocalServer::SetClock(std::function<Time()> clock) { state_->service.SetClock(std::move(clock)); }
void LocalServer::AdvanceClock(Time seconds) { state_->service.AdvanceClock(seconds); }

std::vector<Request> LocalServer::Requests(std::string_view pattern) const { return state_->traffic.Requests(pattern); }

std::vector<std::string> LocalServer::RequestNames() const {
  std::vector<std::string> names;
  // A name is a view into its request, and the requests are gone after the loop, so the list holds
  // copies.
  for (const Request& request : Requests()) names.emplace_back(request.Name());
  return names;
}

void LocalServer::ClearRequests() { state_->traffic.ClearRequests(); }

void LocalServer::Inject(std::string pattern, Fault fault, int times) {
  state_->traffic.Inject(std::move(pattern), std::move(fault), times);
}

void LocalServer::ClearFaults() { state_->traffic.ClearFaults(); }

AccountEditor LocalServer::CreateAccount() {
  Account account;
  std::string token;
  // The account and its token are made in one transaction and carried out through the captured
  // variables.
  state_->service.Transact([&](AccountStore& accounts, Time now) {
    account = accounts.Create(now, accounts.NewCode());
    account.platform = "android";
    account.firstName = "Robin";
    account.lastName = "Ash";
    accounts.Save(account);
    token = accounts.IssueToken(account);
  });
  return {state_->service, account, token};
}

AccountEditor LocalServer::NewestAccount() {
  std::optional<Account> account;
  state_->service.Transact([&](AccountStore& accounts, Time) { account = accounts.Newest(); });
  if (!account) throw std::runtime_error("the server has no account yet");
  // No token is issued here, so the editor gets an empty one.
  return {state_->service, *account, ""};
}

const Catalogue& LocalServer::GetCatalogue() const { return state_->service.catalogue; }

}  // namespace orchard::server
