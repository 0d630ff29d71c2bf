// A card with the fine gold rule of letter paper.
#pragma once

#include "ui/kit/kit.h"

namespace orchard::kit {

inline Object& LetterCard(Object& parent, std::string name, const Placement& place) {
  Object& card = Card(parent, std::move(name), place);
  Border(card, kGold.WithAlpha(0.55f), 10, 12, 1.5f);
  return card;
}

}  // namespace orchard::kit
