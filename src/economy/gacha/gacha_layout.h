// The screen "Gacha", and "GachaGet", which lies over it behind the drawn prizes.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildGacha(Object& screen);
void BuildGachaGet(Object& screen);

}  // namespace orchard
