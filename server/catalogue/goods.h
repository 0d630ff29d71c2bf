// What can be given, bought, traded or drawn.
#pragma once

#include <string>
#include <vector>

#include "server/catalogue/text.h"

namespace orchard::server {

// The template of a present: how it looks, and what receiving it credits.
struct Gift {
  std::string id;
  Text title;
  Text description;
  std::string picture;
  std::string item;  // the item's id on the wire, when it differs from `id`
  int gems = 0;
  int hearts = 0;
  int fragments = 0;
  std::string sideStory;
  bool adBlock = false;
  bool once = false;     // an account gets it at most once
  bool welcome = false;  // waits in the box of every new account

  int Amount() const { return gems + hearts + fragments > 0 ? gems + hearts + fragments : 1; }
  const std::string& ItemID() const { return item.empty() ? id : item; }
};

struct StoreItem {
  std::string id;
  std::string present;
  bool sale = false;
  bool nonConsumable = false;
  int limit = 0;       // 0: none
  int lastsHours = 0;  // from the account's creation; 0: for ever
};

struct ShopItem {
  std::string id;
  std::string present;
  std::string picture;
  std::vector<std::string> characters;
  int hearts = 0;
  bool technique = false;
};

struct Gacha {
  std::string id;
  Text name;
  Text description;
  std::string picture;
  std::vector<std::string> characters;
  int gems = 0;
  std::vector<std::string> prizes;  // presents, each in the box once
};

}  // namespace orchard::server
