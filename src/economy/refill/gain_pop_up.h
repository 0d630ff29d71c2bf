// How any screen tells the player that affection or trust has grown.
#pragma once

#include "economy/refill/points.h"
#include "engine/scene/object.h"

namespace orchard {

enum class GainType { ChoiceIncreased, ReplenishIncreased };

// Shows the gain over the active screen. The returned pop-up is destroyed when the player closes it.
Object& OpenGainPopUp(GainKind kind = GainKind::Affection, GainType type = GainType::ChoiceIncreased);

}  // namespace orchard
