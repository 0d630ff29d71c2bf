// orchard-monkey: plays the game at random against a local server that now and then fails, and says what it found.
// Usage: orchard-monkey SEED FRAMES [--returning] [game options]. Ends with status 1 on a finding. When the player
// ends the game early, it starts again on the same device, as a player would, until the frames are played.
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "app/options.h"
#include "drive/monkey.h"
#include "drive/own_device.h"
#include "drive/sandbox.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace {

// Replaces this process with a new start of the game on the same device.
[[noreturn]] void StartAgain(uint32_t seed, int frames, const std::vector<std::string>& options) {
  std::vector<std::string> words = {"orchard-monkey", std::to_string(seed), std::to_string(frames)};
  words.insert(words.end(), options.begin(), options.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  execv("/proc/self/exe", argv.data());
  std::perror("orchard-monkey");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orchard;
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto seed = arguments.size() >= 2 ? ParseInt(arguments[0]) : std::nullopt;
  const auto frames = arguments.size() >= 2 ? ParseInt(arguments[1]) : std::nullopt;
  if (!seed || !frames) {
    std::cerr << "usage: orchard-monkey SEED FRAMES [--returning] [game options]\n";
    return 2;
  }
  arguments.erase(arguments.begin(), arguments.begin() + 2);
  const bool returning = std::erase(arguments, "--returning") > 0;
  // A new start after the player ended the game is a returning device, whatever the first one was.
  const std::string deviceFolder = OwnDevice(arguments, "orchard-monkey", "off");
  const Options options = ApplyOptions(arguments);
  if (options.exitCode) return *options.exitCode;

  Driver game(options.windowSize);
  // The server keeps its accounts beside the device's, so that a new start finds the same player.
  server::LocalServer server({.dataFolder = deviceFolder.empty() ? "" : deviceFolder + "/server"});
  Connect(game, server);
  random::Seed(static_cast<uint32_t>(*seed));
  if (returning) PrepareReturningPlayer(server).SetGems(100).SetHearts(100);
  game.Launch();
  const MonkeyReport report = Monkey(game, server, static_cast<uint32_t>(*seed)).Play(*frames);
  fmt::print("seed {}: {} frames, {} actions, {} server faults, screens: {}\n", *seed, report.frames, report.actions,
             report.faults, Join(report.screens, " "));
  if (!report.finding.empty()) {
    fmt::print("finding: {}\nlast actions:\n{}\n", report.finding, Join(report.lastActions, "\n"));
    return 1;
  }
  if (report.quit && report.frames < *frames) {
    fmt::print("the player ended the game:\n{}\n", Join(report.lastActions, "\n"));
    StartAgain(static_cast<uint32_t>((int64_t{*seed} * 7919 + 1) % 2147483647), *frames - report.frames, arguments);
  }
  return 0;
}
