// The screens "EventMission" and "EventAffection".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildEventMission(Object& screen);
void BuildEventAffection(Object& screen);

}  // namespace orchard
