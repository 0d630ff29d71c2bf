// How any screen plays a side story.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Plays it and then goes to `returnScene`. False when the server did not start it.
Routine<bool> SideStoryScenarioStart(Handle<Object> screen, std::string sideStoryID, std::string returnScene);

}  // namespace orchard
