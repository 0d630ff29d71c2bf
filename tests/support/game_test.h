// The fixture for the real game against a real server on loopback. The first run's language is English.
#pragma once

#include "drive/sandbox.h"
#include "support/scene_test.h"

namespace orchard {

struct DriveResult {
  int status = 0;
  std::string output;  // with the log

  bool WasKilled() const;
};

// Nothing is launched until a test asks for it, so that it can prepare the server and the device first.
class GameTest : public DrivenTest {
 protected:
  GameTest() { Connect(game, server); }

  // Launches as a returning player and goes to the home screen; `prepare` changes the account first.
  server::AccountEditor StartAtHome(const std::function<void(server::AccountEditor&)>& prepare = {});

  // Plays driver commands in another process against the same server: an earlier run of this device when `dataFolder`
  // is `home.Path()`, else a second device. `shellFirst` runs in that process's shell before it starts, for a limit.
  DriveResult Drive(const std::string& dataFolder, const std::string& commands, const std::string& options = "",
                    const std::string& shellFirst = "");

  server::LocalServer server;
  // The address of the game server that `Drive` gives the other process; empty: `server`'s own.
  std::string driveServer;
};

}  // namespace orchard
