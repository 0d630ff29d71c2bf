// Where Japanese phrases end, by a model learnt from text: each place between two characters is scored by the weights
// of the characters around it, and ends a phrase where they sum above the base score.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace orchard::typography {

// `kind` names which characters the weight is for: "UW1" to "UW6" one character, the third ("UW3") just before the
// place and the fourth just after it; "BW1" to "BW3" two, and "TW1" to "TW4" three, from the first that begins within
// three characters before the place to the last that ends within three after it.
struct PhraseWeight {
  std::string_view kind;
  std::u32string_view characters;
  int weight = 0;
};

// The model's weights, made into a table when the game is built.
std::span<const PhraseWeight> PhraseWeights();

// Whether a phrase ends after each character of `characters`; one ends after the last.
std::vector<bool> PhraseEnds(std::u32string_view characters);

}  // namespace orchard::typography
