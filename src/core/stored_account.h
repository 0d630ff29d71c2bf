// The account as this device keeps it. Neither function saves the preferences, so a replacement is one atomic save.
#pragma once

#include <optional>
#include <string>

namespace orchard::StoredAccount {

// The server has never heard of the stored token (its data was lost, or it is another server), or it turned away a
// device that holds none.
inline bool isUnknownToServer = false;
// The server refuses the stored token because the account has moved to another device.
inline bool hasMovedAway = false;

// A registration whose answer the device has not yet managed to save: the token waits in memory.
inline bool isUnstored = false;

void Store(const std::string& token, std::optional<int> userID, const std::string& transferCode);

// The player has agreed to begin again with a new account.
inline bool isNewAccountAgreed = false;

// The device kept preferences that it could not read, and holds no token: a new account would hide an old one. (What
// a damaged file still held whole, the token too, was read back from it.)
bool MayHaveLostAccount();
// Keeps only what belongs to the device rather than to the account, and fills both gauges.
void Forget();

}  // namespace orchard::StoredAccount
