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
  const int status = std::system(fmt::format("{}{}'{}' --server {} --data-dir '{}' --lang en {} <'{}' >'{}' 2>&1",
                                             shellFirst, shellFirst.empty() ? "" : "; ", program,
                                             driveServer.empty() ? server.BaseUrl() : driveServer, dataFolder, options,
                                             exchange / "commands", exchange / "output")
                                     .c_str());
  prefs::Reload();
  return {status, files::Read(exchange / "output").value_or("")};
}

}  // namespace orchard
