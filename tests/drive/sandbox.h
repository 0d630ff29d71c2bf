// A local server of its own for one driven game.
#pragma once

#include "drive/driver.h"
#include "server/local_server.h"

namespace orchard {

// Points the game at the server, and makes the server go by the driver's true time.
void Connect(Driver& game, server::LocalServer& server);

// Makes this device the one of a player who has been through the opening and chosen `character` (0: not yet).
server::AccountEditor PrepareReturningPlayer(server::LocalServer& server, int character = 1);

// From the launch of a returning player through the title and the download to the home screen, pop-ups closed.
void GoHome(Driver& game);

}  // namespace orchard
