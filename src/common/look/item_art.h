// How items and amounts are pictured in the economy's screens.
#pragma once

#include "engine/graphics/image.h"
#include "ui/kit/indicators.h"

namespace orchard {

// The icon for a picture path of the server; null when there is none.
SpritePtr ItemSprite(std::string_view imagePath);
// "×3"; empty without a value.
std::string CountText(std::optional<int> count);
// Empty without a value.
std::string NumberText(std::optional<int> number);

// A picture on a round, softly glowing ground. Returns the picture; the ground bears the name.
Image& Medallion(Object& parent, std::string name, const Placement& place, Color color = kit::kGold);
// The same with an emblem on it.
void EmblemMedallion(Object& parent, const kit::Emblem& emblem, const Placement& place);

// Two numbers with an arrow between them.
struct BeforeAndAfter {
  Text& before;
  Text& after;
};
BeforeAndAfter ChangePlate(Object& parent, const kit::Emblem& emblem, const Placement& place);

}  // namespace orchard
