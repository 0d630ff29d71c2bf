// Moving through stories and event routes, and what reading unlocks.
#pragma once

#include "server/rules/player.h"

namespace orchard::server {

Progress ProgressIn(const Account& account, const Story& story);
std::vector<const Scenario*> NextScenarios(const Account& account, const Story& story);
// The scenario under way: the next one once it has been started, else the last one finished (empty before the first).
std::string CurrentScenario(const Progress& progress);

bool HasRead(const Account& account, const Scenario& scenario);
bool HasReadRoute(const Account& account, const Scenario& scenario, int route);
bool HasCleared(const Account& account, const Stage& stage);
bool HasReachedAnEnding(const Account& account, const Story& story);
bool IsUnlocked(const Player& player, const Unlock& unlock);
bool Owns(const Account& account, const SideStory& sideStory);

// Marks the scenario as read and, when it is the story's next, moves on and grants what is due. A repeat gives the
// earlier outcome and grants nothing. `choice` counts from 1; 0 is none. Gates are the device's business: it resends a
// refused finish for ever.
// Remembers a started scenario as the one under way when it is one of the story's next; a replay of one behind changes
// nothing.
void StartScenario(const Player& player, const Place& place);

Outcome FinishScenario(const Player& player, const Place& place, int route, int choice);

}  // namespace orchard::server
