// How soon the server is ready with the sample content, how long a request takes on a kept connection, how a keyed
// request fares as kept answers pile up, what a request costs a player with a long history of presents, how the first
// request fares after a month of answers has expired, and what a crowd of players gets out of it over a long day.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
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

// Other players' answers, kept as the server keeps them, made at `at`.
void KeepAnswers(int count, Time at = SystemTime()) {
  AccountStore store(kDataFolder);
  Transaction transaction = store.Begin();
  for (int i = 0; i < count; ++i) {
    store.KeepAnswer("player " + std::to_string(i % 1000), "user/stamina/add", "key " + std::to_string(i),
                     R"({"point":5})", at);
  }
  transaction.Commit();
}

// One player's calls on a kept connection; a refused call throws.
class Caller {
 public:
  Caller(const LocalServer& server, std::string token) : client_(KeptConnection(server)), token_(std::move(token)) {}

  nlohmann::json Post(const std::string& endpoint, const std::string& form, const std::string& key = "") {
    httplib::Headers headers = {{"X-USER-TOKEN", token_}};
    if (!key.empty()) headers.emplace("X-REQUEST-KEY", key);
    const httplib::Result result = client_.Post("/api/" + endpoint, headers, form, "application/x-www-form-urlencoded");
    if (!result || result->status != 200) throw std::runtime_error(endpoint + " was refused");
    return nlohmann::json::parse(result->body);
  }
  // Milliseconds.
  double Time(const std::string& endpoint, const std::string& form, const std::string& key = "") {
    const auto start = std::chrono::steady_clock::now();
    Post(endpoint, form, key);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  std::string Add(const std::string& gift, const std::string& key) {
    return Post("user/present/add", "presentID=" + gift + "&lang=en", key)["presentID"].get<std::string>();
  }
  void Receive(const std::string& presentID, const std::string& key) {
    Post("user/present/use", "presentID=" + presentID + "&lang=en", key);
  }

 private:
  httplib::Client client_;
  std::string token_;
};

double Median(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

// A look at the status, a keyed new present, the box and the receipt of a present, for a player who has received
// `state.range(0)` presents: the median of 100 of each, in milliseconds.
void ReceivedPresents(benchmark::State& state) {
  constexpr int kTimes = 100;
  for (auto _ : state) {
    LocalServer server({.dataFolder = kDataFolder, .keepRequests = false});
    Caller player(server, server.CreateAccount().token);
    for (int i = 0; i < state.range(0); ++i) player.Receive(player.Add("event_hearts", ""), "");
    std::vector<double> status, add, box, receive;
    std::vector<std::string> waiting;
    for (int i = 0; i < kTimes; ++i) status.push_back(player.Time("user/status", "lang=en"));
    for (int i = 0; i < kTimes; ++i) {
      const auto start = std::chrono::steady_clock::now();
      waiting.push_back(player.Add("event_hearts", "add " + std::to_string(i)));
      add.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    for (const std::string& present : waiting) {
      receive.push_back(player.Time("user/present/use", "presentID=" + present + "&lang=en", "use " + present));
    }
    for (int i = 0; i < kTimes; ++i) box.push_back(player.Time("user/present/get", "lang=en"));
    state.counters["status_ms"] = Median(status);
    state.counters["keyed_add_ms"] = Median(add);
    state.counters["use_ms"] = Median(receive);
    state.counters["box_ms"] = Median(box);
  }
  std::filesystem::remove_all(kDataFolder);
}

// The first keyed request once 300 000 answers are past keeping, and the median and the slowest of the 500 that
// follow it.
void ExpiredAnswers(benchmark::State& state) {
  constexpr int kFollowing = 500;
  for (auto _ : state) {
    KeepAnswers(300'000, SystemTime() - kAnswersKeptFor - kDay);
    LocalServer server({.dataFolder = kDataFolder, .keepRequests = false});
    Caller player(server, server.CreateAccount().SetGems(kFollowing + 1).token);
    state.counters["first_ms"] = player.Time("user/stamina/add", "usePoint=1", "refill 0");
    std::vector<double> following;
    for (int i = 1; i <= kFollowing; ++i) {
      following.push_back(player.Time("user/stamina/add", "usePoint=1", "refill " + std::to_string(i)));
    }
    state.counters["median_following_ms"] = Median(following);
    state.counters["slowest_following_ms"] = std::ranges::max(following);
  }
  std::filesystem::remove_all(kDataFolder);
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

// 200 players, each on a connection of its own, for `state.range(0)` seconds, each going round a player's usual day:
// a look at the status, a present added and received, a keyed refill, another look, and a purchase, whose present is
// received too. Reports the rate of each minute; every player's gems must match its refills and purchases at the end.
void ManyPlayers(benchmark::State& state) {
  constexpr int kPlayers = 200;
  constexpr int kGems = 1'000'000;
  constexpr int kPurchasedGems = 10;  // of "gems_10"
  constexpr int kRound = 8;
  const auto length = std::chrono::seconds(state.range(0));
  for (auto _ : state) {
    LocalServer server({.dataFolder = kDataFolder, .keepRequests = false});
    std::vector<AccountEditor> accounts;
    accounts.reserve(kPlayers);
    for (int i = 0; i < kPlayers; ++i) accounts.push_back(server.CreateAccount().SetGems(kGems));
    const int minutes = static_cast<int>((length.count() + 59) / 60);
    std::vector<std::atomic<long>> perMinute(static_cast<std::size_t>(minutes));
    std::vector<long> refills(kPlayers), purchases(kPlayers);
    std::atomic<long> failures = 0;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> players;
    players.reserve(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
      players.emplace_back([&, i] {
        Caller player(server, accounts[i].token);
        std::string present;
        for (long n = 0;; ++n) {
          const auto now = std::chrono::steady_clock::now();
          if (now - start >= length) return;
          const std::string key = "act " + std::to_string(n);
          try {
            switch (n % kRound) {
              case 0:
              case 4: player.Post("user/status", "lang=en"); break;
              case 1: present = player.Add("event_hearts", key); break;
              case 2: player.Receive(present, key); break;
              case 3:
                player.Post("user/stamina/add", "usePoint=1", key);
                ++refills[i];
                break;
              case 5: present = player.Add("gems_10", key); break;
              case 6: player.Post("storeitem/log/add", "storeItemID=orchard.gems10&amount=1&lang=en"); break;
              case 7:
                player.Receive(present, key);
                ++purchases[i];
                break;
            }
          } catch (const std::exception&) {
            ++failures;
            n = (n / kRound + 1) * kRound - 1;  // the next round starts afresh
            continue;
          }
          const auto minute = std::chrono::duration_cast<std::chrono::minutes>(now - start).count();
          ++perMinute[static_cast<std::size_t>(std::min<long>(minute, minutes - 1))];
        }
      });
    }
    for (std::thread& player : players) player.join();
    for (int i = 0; i < kPlayers; ++i) {
      if (accounts[i].State().gems != kGems - refills[i] + kPurchasedGems * purchases[i])
        state.SkipWithError("a balance is not what was spent and bought");
    }
    const double lastMinuteSeconds = static_cast<double>(length.count() - static_cast<long>(minutes - 1) * 60);
    for (int m = 0; m < minutes; ++m) {
      const double seconds = m == minutes - 1 ? lastMinuteSeconds : 60;
      state.counters["minute_" + std::to_string(m + 1) + "_per_s"] =
          static_cast<double>(perMinute[static_cast<std::size_t>(m)]) / seconds;
    }
    state.counters["failures"] = static_cast<double>(failures);
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(kDataFolder)) bytes += file.file_size();
    state.counters["database_mb"] = static_cast<double>(bytes) / (1 << 20);
  }
  std::filesystem::remove_all(kDataFolder);
}

BENCHMARK(Ready)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Post, Read, "user/status", "lang=en")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Post, Write, "user/randomgame/play", "storyID=main_story_chara_1")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(KeyedRequest)->Arg(0)->Arg(10'000)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReceivedPresents)->Arg(0)->Arg(1'000)->Arg(3'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(ExpiredAnswers)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
// Three minutes: run it alone with --benchmark_filter=ManyPlayers.
BENCHMARK(ManyPlayers)->Arg(180)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orchard::server

BENCHMARK_MAIN();
