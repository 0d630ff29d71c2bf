// The presents of one account. They are rows of their own, apart from the account, so that a request reads only the
// presents that it needs and costs no more for a player who has received thousands.
#pragma once

#include <optional>
#include <vector>

#include "server/accounts/account.h"
#include "server/accounts/database.h"

namespace orchard::server {

class PresentBox {
 public:
  // A handle, which writes through even when it is const. Works on whichever account `account` is at the time of each
  // call, so that it serves one made meanwhile too.
  PresentBox(Database& database, const Account& account) : database_(&database), account_(&account) {}

  // Puts a present in, or writes it over the one with its id.
  void Put(const Present& present) const;
  std::optional<Present> Find(int id) const;
  // Oldest first.
  std::vector<Present> All() const;
  // Drops those received at `time` or before.
  void ForgetReceivedUntil(Time time) const;

 private:
  Database* database_;
  const Account* account_;
};

}  // namespace orchard::server
