// The way from the home screen to every screen and main pop-up of the game: what the screen test plays and the contact
// sheet shows.
#pragma once

#include <span>

#include "drive/driver.h"
#include "server/local_server.h"

namespace orchard::tour {

struct Stop {
  // A screen's name, or a pop-up's object and, after a blank, which of its uses it is.
  std::string_view name;
  // Driver commands from the home screen, each ending in ';'. A screen that has a short real road takes it; the others
  // are loaded with what the account already holds.
  std::string_view road;
  // Controls that lead on or back, each ending in ';' (the first is the way out, those after it confirm); empty for a
  // screen that passes on by itself.
  std::string_view wayOut;
  // On the short contact sheets too.
  bool main = false;
  // An authoring tool, which shows the content's texts as their authors wrote them, in every language.
  bool authoring = false;
  // Opens a pop-up that no tap opens at will.
  void (*open)() = nullptr;
  // The road goes on from where the stop before it led, not from the home screen.
  bool follows = false;
  // Puts back what `open` changed, once the stop is left.
  void (*close)() = nullptr;
};

// Every registered screen, in the order of the screen table.
std::span<const Stop> Screens();
// They come first: some screens, loaded at once, take the story on.
std::span<const Stop> PopUps();
// After the screens: they leave the game changed.
std::span<const Stop> LastPopUps();

// A returning player with gems and hearts to spend, who has joined the event and taken a route in it, and another
// player whose game the last pop-ups take over.
server::AccountEditor PreparePlayer(server::LocalServer& server);

// From the home screen, or from wherever the last stop led, to the stop; returns once it shows and input is open, or
// at once for a screen that passes on. Throws a `DriveError` when it does not come.
void BringUp(Driver& game, const Stop& stop);
// Whether the stop shows: a screen is loaded, alone or over another, or a pop-up is visible.
bool Shows(const Driver& game, const Stop& stop);
// The first control of the way out; empty for a screen that passes on.
std::string WayOut(const Stop& stop);
// Taps the way out and waits until the stop is gone, or waits for a screen that passes on. Throws a `DriveError` when
// it stays.
void Leave(Driver& game, const Stop& stop);

}  // namespace orchard::tour
