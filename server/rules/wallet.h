// Balances and the present box.
#pragma once

#include "server/rules/player.h"

namespace orchard::server {

constexpr int kFragmentsPerGem = 3;

// Stops at the largest number that the game's displays hold.
void Add(int& balance, int amount);
// Refuse when the balance is too small.
void SpendGems(Account& account, int gems);
void SpendHearts(Account& account, int hearts);

void Credit(Account& account, const Gift& gift);

// Puts a present into the box and gives its id. A one-time gift gives its earlier id.
int SendPresent(const Player& player, const std::string& giftID);
// Sends a present the first time that the occasion comes; afterwards gives 0.
int SendPresentOnce(const Player& player, const std::string& occasion, const std::string& giftID);
// Credits a waiting present and gives its gift; gives null for one that was received before.
const Gift* ReceivePresent(const Player& player, int presentID);
// Drops the presents that were received more than 14 days ago.
void ForgetOldPresents(const Player& player);

}  // namespace orchard::server
