// How soon the server is ready with the sample content, how long a request takes on a kept connection, how a keyed
// request fares as kept answers pile up, and what a crowd of players gets out of it over a long stretch.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "server/accounts/account_store.h"
#include "server/local_server.h"

namespace orchard::server {
namespace {

const std::filesystem::path kDataFolder =
    std::filesystem::temp_directory_path() / ("orchard-server-benchmark-" + std::to_string(getpid()));

httplib::Client KeptConnection(const LocalServer& server) {
  httplib::Client client(server.Origin());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  client.set_read_timeout(60);
  return client;
}

void Ready(benchmark::State& state) {
  for (auto _ : state) {
    const LocalServer server({.dataFolder = kDataFolder});
    if (!httplib::Client(server.Origin()).Post("/api/time/get")) state.SkipWithError("no answer");
  }
  std::filesystem::remove_all(kDataFolder);
}

void Post(benchmark::State& state, const std::string& endpoint, const std::string& form) {
  LocalServer server({.dataFolder = kDataFolder, .keepRequests = false});
  const httplib::Headers headers = {{"X-USER-TOKEN", server.CreateAccount().FinishOpening().token}};
  httplib::Client client = KeptConnection(server);
  for (auto _ : state) {
    const httplib::Result result = client.Post("/api/" + endpoint, headers, form, "application/x-www-form-urlencoded");
    if (!result || result->status != 200) state.SkipWithError("refused");
  }
  std::filesystem::remove_all(kDataFolder);
}

// Other players' answers, kept as the server keeps them, made a moment ago.
void KeepAnswers(int count) {
  AccountStore store(kDataFolder);
  Transaction transaction = store.Begin();
  for (int i = 0; i < count; ++i) {
    store.KeepAnswer("player " + std::to_string(i % 1000), "user/stamina/add", "key " + std::to_string(i),
                     R"({"point":5})", SystemTime());
  }
  transaction.Commit();
}

// A refill with a key of its own, after `state.range(0)` answers were kept.
void KeyedRequest(benchmark::State& state) {
  KeepAnswers(static_cast<int>(state.range(0)));
  {
    LocalServer server({.dataFolder = kDataFolder, .keepRequests = false});
    AccountEditor account = server.CreateAccount().SetGems(1 << 30);
    httplib::Client client = KeptConnection(server);
    int key = 0;
    for (auto _ : state) {
      const httplib::Headers headers = {{"X-USER-TOKEN", account.token},
                                        {"X-REQUEST-KEY", "refill " + std::to_string(++key)}};
      const httplib::Result result =
          client.Post("/api/user/stamina/add", headers, "usePoint=1", "application/x-www-form-urlencoded");
      if (!result || result->status != 200) state.SkipWithError("refused");
    }
    if (account.State().gems != (1 << 30) - key) state.SkipWithError("the gems are not what was spent");
  }
  std::filesystem::remove_all(kDataFolder);
}

// 200 players, each on a connection of its own, alternating a keyed refill and a look at the status for
// `state.range(0)` seconds. Reports the rate of each minute; every player's gems must match its refills.
void ManyPlayers(benchmark::State& state) {
  constexpr int kPlayers = 200;
  constexpr int kGems = 1 << 30;
  const auto length = std::chrono::seconds(state.range(0));
  for (auto _ : state) {
    LocalServer server({.dataFolder = kDataFolder, .keepRequests = false});
    std::vector<AccountEditor> accounts;
    accounts.reserve(kPlayers);
    for (int i = 0; i < kPlayers; ++i) accounts.push_back(server.CreateAccount().SetGems(kGems));
    const int minutes = static_cast<int>((length.count() + 59) / 60);
    std::vector<std::atomic<long>> perMinute(static_cast<std::size_t>(minutes));
    std::vector<long> refills(kPlayers);
    std::atomic<long> failures = 0;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> players;
    players.reserve(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
      players.emplace_back([&, i] {
        httplib::Client client = KeptConnection(server);
        const std::string& token = accounts[i].token;
        for (long n = 0;; ++n) {
          const auto now = std::chrono::steady_clock::now();
          if (now - start >= length) return;
          const bool refill = n % 2 == 0;
          httplib::Headers headers = {{"X-USER-TOKEN", token}};
          if (refill) headers.emplace("X-REQUEST-KEY", "refill " + std::to_string(n));
          const httplib::Result result =
              client.Post(refill ? "/api/user/stamina/add" : "/api/user/status", headers,
                          refill ? "usePoint=1" : "lang=en", "application/x-www-form-urlencoded");
          if (!result || result->status != 200) {
            ++failures;
            continue;
          }
          if (refill) ++refills[i];
          const auto minute = std::chrono::duration_cast<std::chrono::minutes>(now - start).count();
          ++perMinute[static_cast<std::size_t>(std::min<long>(minute, minutes - 1))];
        }
      });
    }
    for (std::thread& player : players) player.join();
    for (int i = 0; i < kPlayers; ++i) {
      if (accounts[i].State().gems != kGems - refills[i]) state.SkipWithError("a balance is not what was spent");
    }
    const double lastMinuteSeconds = static_cast<double>(length.count() - static_cast<long>(minutes - 1) * 60);
    for (int m = 0; m < minutes; ++m) {
      const double seconds = m == minutes - 1 ? lastMinuteSeconds : 60;
      state.counters["minute_" + std::to_string(m + 1) + "_per_s"] =
          static_cast<double>(perMinute[static_cast<std::size_t>(m)]) / seconds;
    }
    state.counters["failures"] = static_cast<double>(failures);
  }
  std::filesystem::remove_all(kDataFolder);
}

BENCHMARK(Ready)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Post, Read, "user/status", "lang=en")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Post, Write, "user/randomgame/play", "storyID=main_story_chara_1")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(KeyedRequest)->Arg(0)->Arg(10'000)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMillisecond);
// Three minutes: run it alone with --benchmark_filter=ManyPlayers.
BENCHMARK(ManyPlayers)->Arg(180)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orchard::server

BENCHMARK_MAIN();
