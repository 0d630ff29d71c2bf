// A local server of its own for one driven game.
#pragma once

#include "drive/driver.h"
#include "server/local_server.h"

namespace orchard {

// Points the game at the server, and makes the server go by the driver's true time.
void Connect(Driver& game, server::LocalServer& server);

// Makes this device the one of a player who has been through the opening and chosen `character` (0: not yet).
// Today's login bonus is taken, and the cache holds links to the server's assets: replace such a file, never write into
// it. Forgets the requests so far.
server::AccountEditor PrepareReturningPlayer(server::LocalServer& server, int character = 1);

// From the launch of a returning player through the title and the download to the home screen.
void GoHome(Driver& game);

}  // namespace orchard
