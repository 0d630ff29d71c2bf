// The six residents, in the order of their character numbers.
#pragma once

#include <array>

#include "core/language.h"

namespace orchard::kit {

struct Resident {
  int number;
  // Begins the names of his pictures and voices.
  const char* prefix;
  Caption name;

  // `variant` is "", "_festive" or "_icon".
  std::string Portrait(const char* variant = "") const { return std::string("portrait/") + prefix + variant; }
};

constexpr std::array<Resident, 6> kResidents{{
    {1, "ren", {"レン", "Ren", "Ren", "Ren"}},
    {2, "julian", {"ジュリアン", "Julian", "Julian", "Julian"}},
    {3, "theo", {"テオ", "Theo", "Theo", "Theo"}},
    {4, "kaspar", {"カスパー", "Kaspar", "Kaspar", "Kaspar"}},
    {5, "noel", {"ノエル", "Noel", "Noel", "Noel"}},
    {6, "idris", {"イドリス", "Idris", "Idris", "Idris"}},
}};

}  // namespace orchard::kit
