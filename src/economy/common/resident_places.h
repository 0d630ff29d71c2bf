// Where each resident is at home.
#pragma once

#include <array>
#include <string>

namespace orchard {

// The built-in backdrop by day. Any number but 1 to 6 gives the house.
inline std::string BackdropOf(int character) {
  constexpr std::array kPlaces{"orchard", "library", "kitchen", "hill", "station", "workshop"};
  return std::string("backdrop/") + (character >= 1 && character <= 6 ? kPlaces[character - 1] : "house");
}

}  // namespace orchard
