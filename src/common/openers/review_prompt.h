// How a screen asks the player for a review.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Shows the prompt over the active screen. Either answer puts the next prompt off and destroys the returned pop-up.
Object& OpenReviewPrompt();

}  // namespace orchard
