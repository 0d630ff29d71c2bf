// One request as its handler sees it: the player, checked access to the form, and the server's services.
#pragma once

#include <random>
#include <string_view>

#include "server/accounts/account_store.h"
#include "server/http/message.h"
#include "server/rules/player.h"

namespace orchard::server {

class AssetFolder;

// What the slow hashes of a request's secrets gave. They are made before its transaction, which would hold up every
// other player's request while they ran.
struct Secrets {
  IssuedCode newCode;            // for an account that gets one
  std::string passwordHash;      // a new salted hash of the field "password"
  std::string transferCodeHash;  // of the field "transferCode"
  std::string matchedPassword;   // the stored hash that the field "password" matched; empty when none did
};

struct Call : Player {
  const Request& request;
  AccountStore& accounts;
  const AssetFolder& assets;
  const std::string& origin;  // "http://127.0.0.1:8080"
  std::mt19937& random;
  const Secrets& secrets;
  Language language = 0;

  // These refuse a field that is missing or out of bounds. Lengths are in UTF-16 units, as the game counts them. A
  // text holds no control characters, but for line breaks and tabs in one read with `Lines::kMayBreak`, and none that
  // shows nothing or turns the direction of the text (U+200B to U+200F, U+202A to U+202E, U+2066 to U+2069, U+FEFF and
  // their kin), nor the line and paragraph separators U+2028 and U+2029.
  enum class Lines { kOne, kMayBreak };
  std::string Field(std::string_view name, std::size_t shortest = 1, std::size_t longest = 128,
                    Lines lines = Lines::kOne) const;
  int Number(std::string_view name, int least, int most) const;
  bool Flag(std::string_view name) const;
  // Whether the field was sent with a value.
  bool Has(std::string_view name) const;

  // The catalogue's entry that a field names.
  template <class Entry>
  const Entry& Named(std::string_view field, const std::vector<Entry>& entries) const {
    return Get(entries, Field(field));
  }

  const std::string& Say(const Text& text) const { return text.translations[language]; }
  // A random index below `count`.
  std::size_t Draw(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }
};

Refusal Malformed(std::string_view field);
// The same for an unknown code, a wrong password and an account without one, so that none can be told from another.
Refusal WrongCodeOrPassword();
// An empty code gives English; an unknown one is refused.
Language LanguageOf(const std::string& code);

}  // namespace orchard::server
