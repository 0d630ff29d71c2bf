// A seeded player who taps, drags, types, pauses and moves the clock at random, while the server now and then drops,
// stalls, refuses or garbles an answer. It watches for states that a real player could not leave.
#pragma once

#include <random>

#include "drive/driver.h"
#include "server/local_server.h"

namespace orchard {

struct MonkeyReport {
  int frames = 0;
  int actions = 0;
  int faults = 0;
  std::vector<std::string> screens;  // in the order of their first visit
  std::string finding;               // empty when nothing went wrong
  bool quit = false;                 // the player chose to end the game
  std::vector<std::string> lastActions;
};

class Monkey {
 public:
  // Input may stay off or lead nowhere for this long before it counts as a finding.
  static constexpr int kStuckFrames = 2 * Driver::kMinute;

  Monkey(Driver& game, server::LocalServer& server, uint32_t seed);

  // Plays until `frames` frames have passed, a finding is made, or the game asks to quit.
  MonkeyReport Play(int frames);

 private:
  void Act();
  void TapSomething();
  void BreakTheServer();
  void Remember(std::string action);
  void Step(int frames = 1);
  void Watch();
  int Chance(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random_); }
  float Share() { return std::uniform_real_distribution<float>(0, 1)(random_); }

  Driver& game_;
  server::LocalServer& server_;
  std::mt19937 random_;
  MonkeyReport report_;
  const int patience_;
  int stallLeft_ = 0;
  int gateOffFor_ = 0;
  int deadEndFor_ = 0;
};

}  // namespace orchard
