// The account as this device keeps it. Neither function saves the preferences, so a replacement is one atomic save.
#pragma once

#include <optional>
#include <string>

namespace orchard::StoredAccount {

// The server has never heard of the stored token: its data was lost, or it is another server.
inline bool isUnknownToServer = false;
// The server refuses the stored token because the account has moved to another device.
inline bool hasMovedAway = false;

void Store(const std::string& token, std::optional<int> userID, const std::string& transferCode);
// Keeps only what belongs to the device rather than to the account, and fills both gauges.
void Forget();

}  // namespace orchard::StoredAccount
