// What every rule works on: one account with its presents, the catalogue and the present moment.
#pragma once

#include "server/accounts/account.h"
#include "server/accounts/present_box.h"
#include "server/catalogue/catalogue.h"

namespace orchard::server {

struct Player {
  const Catalogue& catalogue;
  Account& account;
  Time now;
  PresentBox presents;
};

// The value under a key, or an empty one; unlike `operator[]` it leaves the account as it is.
template <class Value>
Value ValueOf(const std::map<std::string, Value>& map, const std::string& key) {
  const auto found = map.find(key);
  return found == map.end() ? Value{} : found->second;
}

}  // namespace orchard::server
