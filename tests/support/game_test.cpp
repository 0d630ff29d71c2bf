#include "support/game_test.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace orchard {

// The shell either passes the signal on or reports it as its status.
bool DriveResult::WasKilled() const { return WIFSIGNALED(status) || WEXITSTATUS(status) == 128 + SIGKILL; }

server::AccountEditor GameTest::StartAtHome(const std::function<void(server::AccountEditor&)>& prepare) {
  server::AccountEditor account = PrepareReturningPlayer(server);
  if (prepare) prepare(account);
  game.Launch();
  GoHome(game);
  return account;
}

DriveResult GameTest::Drive(const std::string& dataFolder, const std::string& commands, const std::string& options,
                            const std::string& shellFirst) {
  const ScratchFolder exchange;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "orchard-drive";
  files::Write(exchange / "commands", commands);
  prefs::SaveNow();
  const std::string run =
      fmt::format("'{}' --server {} --data-dir '{}' --lang en {} <'{}'", program,
                  driveServer.empty() ? server.BaseUrl() : driveServer, dataFolder, options, exchange / "commands");
  int status = 0;
  if (shellFirst.empty()) {
    status = std::system(fmt::format("{} >'{}' 2>&1", run, exchange / "output").c_str());
  } else {
    // A limit of the shell holds for the game alone: its output reaches the file through a pipe, past a limit on the
    // size of files, and its status through a file of its own.
    std::system(fmt::format("{{ ( {}; {} 2>&1; echo $? >&3 ) | cat >'{}'; }} 3>'{}'", shellFirst, run,
                            exchange / "output", exchange / "status")
                    .c_str());
    status = std::atoi(files::Read(exchange / "status").value_or("1").c_str()) << 8;
  }
  prefs::Reload();
  return {status, files::Read(exchange / "output").value_or("")};
}

}  // namespace orchard
