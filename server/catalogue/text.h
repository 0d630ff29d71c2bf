// A text in every language of the game.
#pragma once

#include <array>
#include <string>

namespace orchard::server {

// An index into `kLanguages`.
using Language = std::size_t;

constexpr std::array<const char*, 4> kLanguages = {"en", "ja", "de", "fr"};

struct Text {
  std::array<std::string, kLanguages.size()> translations;
};

}  // namespace orchard::server
