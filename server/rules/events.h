// Joining and leaving events, their time limit and their rewards.
#pragma once

#include "server/rules/player.h"

namespace orchard::server {

bool HasJoined(const Account& account, const Event& event);
// Seconds of play that are left; 0 unless the event is joined.
Time RestTime(const Player& player, const Event& event);

// Leaves the joined event, and charges for a second participation. False when the gems fall short.
bool JoinEvent(const Player& player, const Event& event);
// Forgets the positions and points of the joined event; what was read stays read.
void LeaveEvent(const Player& player);

bool HasEarned(const Account& account, const Event& event, const Reward& reward);
// Seconds in which the reward can still be earned.
Time RestTime(const Player& player, const Event& event, const Reward& reward);
// Sends the rewards that the ending earns, and gives their presents.
std::vector<int> GrantRewards(const Player& player, const Event& event, const Story& route, const Stage& ending);

}  // namespace orchard::server
