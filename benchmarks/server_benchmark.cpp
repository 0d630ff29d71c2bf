// How soon the server is ready with the sample content, and how long a request takes on a kept connection.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <filesystem>

#include "server/local_server.h"

namespace orchard::server {
namespace {

const std::filesystem::path kDataFolder =
    std::filesystem::temp_directory_path() / ("orchard-server-benchmark-" + std::to_string(getpid()));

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
  httplib::Client client(server.Origin());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  for (auto _ : state) {
    const httplib::Result result = client.Post("/api/" + endpoint, headers, form, "application/x-www-form-urlencoded");
    if (!result || result->status != 200) state.SkipWithError("refused");
  }
  std::filesystem::remove_all(kDataFolder);
}

BENCHMARK(Ready)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Post, Read, "user/status", "lang=en")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Post, Write, "user/randomgame/play", "storyID=main_story_chara_1")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orchard::server

BENCHMARK_MAIN();
