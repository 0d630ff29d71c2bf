/*
 * Puts each request through one gate: it is recorded, takes at most one planned fault, and is then
 * dropped, answered in the route's place, or passed to the route, whose response may still be
 * spoiled. One mutex guards the kept requests, the log, the planned faults and the open flag.
 * Record and TakeFault don't lock, so their caller must hold it. Stalled requests sleep on a
 * condition variable until the faults are cleared or the gate is closed.
 */
#include "server/http/traffic.h"

#include <algorithm>
#include <stdexcept>

namespace orchard::server {
namespace {

bool Matches(std::string_view pattern, const Request& request) {
  if (pattern.starts_with('/')) pattern.remove_prefix(1);
  if (!pattern.ends_with('*')) return request.Name() == pattern;
  return request.Name().starts_with(pattern.substr(0, pattern.size() - 1));
}

bool IsSecret(const std::string& field) { return field == "password" || field == "transferCode" || field == "memo"; }

std::string LogLine(const Request& request) {
  std::string line;
  // Slashes stay readable, and everything else is encoded, so a line break in a path can't split
  // the log line.
  for (const char c : request.path) line += c == '/' ? "/" : UrlEncode({&c, 1});
  char separator = ' ';
  for (const auto& [name, value] : request.fields) {
    // The first field follows a space and later ones an "&": "/api/login name=Bo&password=***".
    line += std::exchange(separator, '&') + UrlEncode(name) + '=' + (IsSecret(name) ? "***" : UrlEncode(value));
  }
  return line + '\n';
}

}  // namespace

Traffic::Traffic(bool keepRequests, const std::string& logFile)
    : keepRequests_(keepRequests), log_(logFile.empty() ? nullptr : std::fopen(logFile.c_str(), "ae"), std::fclose) {
  if (!logFile.empty() && !log_) throw std::runtime_error("cannot write " + logFile);
}

Response Traffic::Pass(const Request& request, const Route& route) {
  using enum Fault::Kind;
  std::unique_lock lock(mutex_);
  Record(request);
  const std::optional<Fault> fault = TakeFault(request);
  const auto is = [&](Fault::Kind kind) { return fault && fault->kind == kind; };
  // The wait gives up the mutex. It compares a count rather than looking at the faults, so a
  // request is let go even if new faults are planned before it wakes.
  if (is(Stall)) released_.wait(lock, [this, seen = clearings_] { return clearings_ != seen || !open_; });
  if (is(DropBefore) || !open_) return {.cutShort = true};
  if (is(Answer)) return {.status = fault->status, .body = fault->body};
  // Routes run without the mutex, so they run side by side and may themselves call this class.
  lock.unlock();

  Response response = route(request);
  if (is(Garble)) response.body.resize(response.body.size() / 2);
  // The route has run by now, so what it changed stays changed although the client gets no whole
  // answer; DropBefore returns before the route.
  response.cutShort = is(DropAfter);
  return response;
}

void Traffic::Record(const Request& request) {
  if (keepRequests_) requests_.push_back(request);
  if (!log_) return;
  std::fputs(LogLine(request).c_str(), log_.get());
  std::fflush(log_.get());
}

std::optional<Fault> Traffic::TakeFault(const Request& request) {
  const auto planned = std::ranges::find_if(
      faults_, [&](const PlannedFault& planned) { return planned.times != 0 && Matches(planned.pattern, request); });
  if (planned == faults_.end()) return std::nullopt;
  // A used-up fault stays in the list at 0 and is passed over. With A planned twice and then B
  // once for the same name, requests meet A, A, B.
  if (planned->times != kAlways) --planned->times;
  return planned->fault;
}

std::vector<Request> Traffic::Requests(std::string_view pattern) const {
  const std::scoped_lock lock(mutex_);
  std::vector<Request> matching;
  std::ranges::copy_if(requests_, std::back_inserter(matching),
                       [&](const Request& request) { return Matches(pattern, request); });
  return matching;
}

void Traffic::ClearRequests() {
  const std::scoped_lock lock(mutex_);
  requests_.clear();
}

void Traffic::Inject(std::string pattern, Fault fault, int times) {
  const std::scoped_lock lock(mutex_);
  faults_.push_back({std::move(pattern), std::move(fault), times});
}

void Traffic::ClearFaults() {
  const std::scoped_lock lock(mutex_);
  faults_.clear();
  ++clearings_;
  released_.notify_all();
}

void Traffic::SetOpen(bool open) {
  const std::scoped_lock lock(mutex_);
  open_ = open;
  released_.notify_all();
}

}  // namespace orchard::server
