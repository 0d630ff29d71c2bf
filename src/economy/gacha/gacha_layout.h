// The screen "Gacha", and "GachaGet", which lies over it behind the drawn prizes.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildGacha(Object& screen);
// Without `isZeroAll` there is no tab for everybody.
void BuildGachaTabbed(Object& screen, bool isZeroAll);
void BuildGachaGet(Object& screen);

}  // namespace orchard
