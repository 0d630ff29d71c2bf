// The screen "PrivacyPolicy".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildPrivacyPolicy(Object& screen);

}  // namespace orchard
