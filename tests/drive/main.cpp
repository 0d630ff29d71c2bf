// orchard-drive: the game's options, and commands on standard input. Without --server it plays against a server of its
// own; --returning then starts as a player who has finished the opening.
#include <algorithm>
#include <iostream>

#include "app/options.h"
#include "drive/commands.h"
#include "drive/sandbox.h"

int main(int argc, char** argv) {
  using namespace orchard;
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool returning = std::erase(arguments, "--returning") > 0;
  const bool ownServer = std::ranges::none_of(arguments, [](const auto& word) { return word.starts_with("--server"); });
  const Options options = ApplyOptions(arguments);
  if (options.exitCode) return *options.exitCode;

  Driver game(options.windowSize);
  std::optional<server::LocalServer> server;
  std::string line;
  try {
    if (ownServer) Connect(game, server.emplace());
    if (ownServer && returning) {
      PrepareReturningPlayer(*server).SetGems(100).SetHearts(100).Edit([](auto& account) { account.loginDay = 1; });
    }
    game.Launch();
    while (std::getline(std::cin, line)) std::cout << RunCommand(game, line) << std::flush;
  } catch (const std::exception& error) {
    std::cerr << line << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}
